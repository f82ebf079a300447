#pragma once
// The toolkit's top-level window. `Width` and `Height` are its outer size,
// frame included, as the program's layout counts them.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls.h"

// The system's window behind a form, defined by each backend.
class FormWindow;

enum TPosition { poDefault, poScreenCenter };

class TForm : public TControl {
 public:
  TForm();
  ~TForm() override;

  std::string Caption() const;
  void SetCaption(std::string_view text);
  int Width() const { return outerWidth_; }
  int Height() const { return outerHeight_; }
  void SetWidth(int width);
  void SetHeight(int height);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  // A frame that would leave less than this grows the window instead.
  void SetClientAtLeast(int width, int height);
  void SetPosition(TPosition position) { position_ = position; }
  void SetIcon(const char* const* xpm);
  void SetOnCreate(TNotifyEvent handler) { onCreate_ = std::move(handler); }
  // Run when the user closes the window, before it goes.
  void SetOnClose(TNotifyEvent handler) { onClose_ = std::move(handler); }
  // Fixed single border with the system menu and close box only.
  void SetFixedSingleBorder();

  // The controls live as long as the window; the toolkit owns them.
  template <class Control>
  Control* Own(std::unique_ptr<Control> control) {
    Control* raw = control.get();
    controls_.push_back(std::move(control));
    return raw;
  }
  void AddAnchored(TControl* control) { anchored_.push_back(control); }
  void SetTabOrder(std::span<TControl* const> controlsInOrder);

  // The keyboard, as the window's own controls leave it: Tab and Shift+Tab
  // in tab order, Enter for the shown default button, digits for the answers.
  bool MoveFocus(bool forward);
  bool PressDefault();
  bool ChooseNumber(int number);

  void DoCreate();
  void DoClose();
  void Show();

 private:
  friend class FormWindow;
  struct TSize {
    int Width, Height;
    bool operator==(const TSize&) const = default;
  };
  void ClientResized();
  void FitFrame();
  void PlaceOnScreen();
  // The system's side, in the design's pixels.
  TSize FrameSize() const;  // what the frame adds to the client area
  TSize OuterSize() const;  // the window as the system has it now, frame included
  TSize ScreenSize() const;
  bool Shown() const;
  void SetFixedClientSize(int width, int height);
  void MoveTo(int left, int top);
  void ShowWindow();

  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<TControl*> anchored_;
  std::vector<TControl*> tabOrder_;
  TNotifyEvent onCreate_;
  TNotifyEvent onClose_;
  TPosition position_ = poDefault;
  int outerWidth_ = 0, outerHeight_ = 0;
  int leastClientWidth_ = 0, leastClientHeight_ = 0;
  TSize placed_{0, 0};  // the outer size last centred
};
