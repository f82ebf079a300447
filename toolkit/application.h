#pragma once
// The application object: one per run, holding the main window and the loop.
#include <memory>
#include <new>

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
