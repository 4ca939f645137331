#!/usr/bin/python3
"""Runs Debian's Orca for one test, its speech written to a file.

Orca speaks through a speech server; this gives it one that writes every
utterance, one a line, to SPEECH-LOG instead of a synthesizer. It is Orca's
own main() otherwise, with Orca's default settings, except that it neither
refuses to start nor names itself "orca" for other Orcas of the same user to
find: a test must not be turned away by a screen reader that runs beside it,
nor disturb one.
Usage: orca_run.py SPEECH-LOG ORCA-OPTION...
"""
import importlib.machinery
import importlib.util
import sys
import types

log_path = sys.argv.pop(1)

from orca import settings, speechserver  # noqa: E402


class SpeechServer(speechserver.SpeechServer):
    """Writes what Orca would say; key and character echo included."""
    _server = None

    @staticmethod
    def getFactoryName():
        return "Speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def __init__(self):
        super().__init__()
        self.log = open(log_path, "a", buffering=1, encoding="utf-8")

    def getInfo(self):
        return [self.getFactoryName(), "log"]

    def getVoiceFamilies(self):
        return []

    def _write(self, text):
        text = " ".join(str(text).split())
        if text:
            self.log.write(text + "\n")

    def speak(self, text=None, acss=None, interrupt=True):
        if text is not None:
            self._write(text)

    def speakCharacter(self, character, acss=None):
        self._write(character)

    def speakKeyEvent(self, event, acss=None):
        self._write("key " + event.getKeyName())

    def sayAll(self, utteranceIterator, progressCallback):
        for context, acss in utteranceIterator:
            self._write(context.utterance)


factory = types.ModuleType("quorb_speech_log")
factory.SpeechServer = SpeechServer
sys.modules[factory.__name__] = factory
settings.speechServerFactory = factory.__name__
settings.speechFactoryModules = [factory.__name__]

loader = importlib.machinery.SourceFileLoader("orca_command", "/usr/bin/orca")
command = importlib.util.module_from_spec(
    importlib.util.spec_from_loader("orca_command", loader))
loader.exec_module(command)
command.otherOrcas = lambda: []
command.setProcessName = lambda name: False
sys.argv[0] = "orca"
sys.exit(command.main())
