// The menu bar from the keyboard: Return on the bare "About" entry opens
// the About box, and the two underscore dividers of the Game menu are
// dividers to the keyboard and to screen readers while they look as before.
#pragma once

namespace quorb {

class TForm1;

void completeMenuKeys(TForm1& form);

} // namespace quorb
