// The program entry: the command line, then the window.
#include "app/form1.h"
#include "app/start_line.h"
#include "platform/system.h"
#include "questionnaire/recording.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
  const TStartLine line = ReadStartLine(CommandLineArguments(argc, argv));
  // --help, --version and refusals show their message and end before any window exists: exit 2
  // when refused, 0 otherwise.
  if (line.Start != TStartLine::Window) {
    ShowStartMessage(line.Message, line.Start == TStartLine::Refused);
    return line.Start == TStartLine::Refused ? 2 : 0;
  }
  // Recording starts before CreateForm, since FormCreate asks Recording() whether to show the code
  // screen.
  if (!line.RecordFile.empty()) StartRecording(line.RecordFile);
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
