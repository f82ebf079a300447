// The program entry. The command line is not read.
#include "app/form1.h"
#include "toolkit/application.h"

int main() {
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
