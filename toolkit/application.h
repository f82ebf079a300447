#pragma once
// The application object: one per run, holding the main window and the loop.
#include <memory>
#include <new>
#include <string_view>

#include "toolkit/form.h"
#include "toolkit/form_definition.h"

// The system's side of the application, defined by each backend.
struct TNativeApplication;

class TApplication {
 public:
  void Initialize();

  // Sets `reference` before the form is built, since the form's create
  // handler and the routines it calls reach the window through it.
  template <class Form>
  void CreateForm(Form*& reference) {
    void* storage = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(storage);
    Form* form = new (storage) Form;
    Adopt(form, [](TForm* f) {
      auto* typed = static_cast<Form*>(f);
      typed->~Form();
      ::operator delete(typed);
    });
    LoadForm(*form, Form::Definition);
    form->DoCreate();
    if (Form::Definition.Visible) form->Show();
  }

  // Runs the message loop until the main window closes, then ends the window.
  void Run();

 private:
  void Adopt(TForm* form, void (*destroy)(TForm*));
  // The system's side, defined by each backend: what it needs before the
  // first window, its message loop, and its end once the window is gone.
  static TNativeApplication* StartSystem();
  static void RunLoop(TNativeApplication& native);
  static void EndSystem(TNativeApplication* native);

  TNativeApplication* native_ = nullptr;
  TForm* mainForm_ = nullptr;
  void (*destroyMainForm_)(TForm*) = nullptr;
};

extern TApplication* Application;

// A message in a box of its own with an OK button, over the window; back
// once it is closed. Windows-1251, as the window's texts.
void ShowMessage(std::string_view text);

// What the program says before any window, of its command line: on Linux
// to standard output, or to standard error where it is an error; on
// Windows, where the program has no console, in a message box. UTF-8.
void ShowStartMessage(std::string_view text, bool error);
