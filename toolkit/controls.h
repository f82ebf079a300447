#pragma once
// The controls of the window toolkit: what the window definition and the
// handlers use, in the toolkit's own terms. Each system's own controls stay
// behind this header, in its backend's folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TColor {
  std::uint8_t Red = 0, Green = 0, Blue = 0;
  bool ButtonFace = false;  // the system's button-face colour, whatever it is
};
inline constexpr TColor clBtnFace{0, 0, 0, true};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clPurple{128, 0, 128};
inline constexpr TColor clGreen{0, 128, 0};

struct TFont {
  const char* Name;
  int Height;  // character height in pixels at 96 dots per inch
  bool Bold;
  TColor Color;
};

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

// The system's own object behind a control, which only its backend reads.
using TNativeHandle = void*;

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Places and sizes are the design's pixels, at 96 dots per inch; a backend
// scales them to the screen's density.
class TControl : public TObject {
 public:
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetBounds(int left, int top, int width, int height);
  void SetFont(const TFont& font);
  const TFont& Font() const { return font_; }
  void SetColor(TColor color);
  // Distances to the anchored edges are kept from the parent's client size now.
  void SetAnchors(TAnchors anchors, int parentClientWidth, int parentClientHeight);
  void ParentClientResized(int clientWidth, int clientHeight);

  TNativeHandle Handle() const { return handle_; }
  // Shown with some area, and its parents too but for the window, which may
  // not be up yet.
  bool Showing() const;
  // Whether the keyboard's focus is on the control or within it.
  bool HasFocus() const;
  // Whether it is on no control at all: on a window itself, or nowhere.
  static bool NoControlHasFocus();
  // Puts the focus where Tab (or, backwards, Shift+Tab) puts it on this
  // control; false where it takes none now.
  virtual bool TakeFocus(bool forward);

 protected:
  explicit TControl(TNativeHandle handle) : handle_(handle) {}
  virtual void BoundsChanged() {}

 private:
  void ApplyBounds();
  void ApplyFont();
  void ApplyColor();

  TNativeHandle handle_;
  bool visible_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAnchors anchors_ = akLeft | akTop;
  int rightGap_ = 0, bottomGap_ = 0;
  TFont font_{"MS Sans Serif", 11, false, {}};
  TColor color_ = clBtnFace;
};

class TLabel : public TControl {
 public:
  explicit TLabel(TNativeHandle parent);
  void SetCaption(std::string_view text);
  std::string Caption() const;
  void SetLayout(bool centred, bool wordWrap, bool transparent);
  // Whether `text`, laid out as the label lays out its own, shows whole
  // within its bounds on this screen, no word broken.
  bool Fits(std::string_view text) const;
  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

 private:
  // What the system's click on it does.
  void Clicked();
  TNotifyEvent onClick_;
};

class TGroupBox : public TControl {
 public:
  explicit TGroupBox(TNativeHandle parent);
  void SetCaption(std::string_view text);
};

class TButton : public TControl {
 public:
  explicit TButton(TNativeHandle parent);
  void SetCaption(std::string_view text);
  void SetHint(std::string_view hint, bool showHint);
  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
  // The default button is the one Enter presses, while it is shown.
  void SetDefault(bool isDefault) { default_ = isDefault; }
  bool Default() const { return default_; }
  // As a click on it; a hidden button takes none.
  void Press();

 private:
  // What the system's click on it does, however it came.
  void Clicked();
  TNotifyEvent onClick_;
  bool default_ = false;
};

class TRadioGroup;

// The answer texts of a radio group, one button each.
class TRadioItems {
 public:
  explicit TRadioItems(TRadioGroup& group) : group_(group) {}
  void Clear();
  void Add(std::string_view text);
  int Count() const;

 private:
  TRadioGroup& group_;
};

class TRadioGroup : public TControl {
 public:
  explicit TRadioGroup(TNativeHandle parent);
  ~TRadioGroup() override;
  void SetCaption(std::string_view text);
  TRadioItems& Items() { return items_; }
  int ItemIndex() const;
  void SetItemIndex(int index);
  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
  // The respondent's choice by the number shown in front of an answer.
  void ChooseNumber(int number);
  // Labels whose shown texts tell a screen reader what the answers answer.
  void SetLabelledBy(std::vector<const TLabel*> labels) { labelledBy_ = std::move(labels); }
  // Their shown texts, one after the other.
  std::string Question() const;
  bool TakeFocus(bool forward) override;

  // The system's side: the answers' own controls and what they need.
  struct TAnswers;
  TAnswers& Answers() const { return *answers_; }

 private:
  friend class TRadioItems;
  // Why the focus comes to an answer.
  enum class TFocusCause { Forward, Backward, Choice, FreshQuestion };
  // Focuses answer `index` and chooses it, as a person's press would.
  void ChooseAnswer(int index);
  // A press on answer `index` that the system reports, whoever made it.
  void AnswerPressed(int index);
  void BoundsChanged() override;
  // The system's side of the rules: answer `index` shown as chosen (-1:
  // none), the focus put on one, one pressed.
  void ShowChosen(int index);
  void FocusAnswer(int index, TFocusCause cause);
  void PressAnswer(int index);

  TRadioItems items_{*this};
  std::unique_ptr<TAnswers> answers_;
  TNotifyEvent onClick_;
  std::vector<const TLabel*> labelledBy_;
};

// A one-line text field. Its text is in Windows-1251, as every text of the
// toolkit; a character typed in that the code page lacks stands as '?'.
class TEdit : public TControl {
 public:
  explicit TEdit(TNativeHandle parent);
  ~TEdit() override;
  std::string Text() const;
  void SetText(std::string_view text);
  // The most characters it takes.
  void SetMaxLength(int length);
  void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }
  // Labels whose shown texts name it to a screen reader, and those whose
  // texts describe it (what it wants, or why its text will not do).
  void SetLabelledBy(std::vector<const TLabel*> labels);
  void SetDescribedBy(std::vector<const TLabel*> labels);
  std::string Name() const;
  std::string Description() const;
  // Tells a screen reader the name and description the labels now give,
  // where they have changed.
  void Retell();

 private:
  // What the system reports of a change of its text, whoever made it.
  void Changed();
  TNotifyEvent onChange_;
  std::vector<const TLabel*> labelledBy_, describedBy_;
};

// The shown texts of labels, one after the other.
std::string ShownTexts(const std::vector<const TLabel*>& labels);

class TMemo;

class TMemoLines {
 public:
  explicit TMemoLines(TMemo& memo) : memo_(memo) {}
  std::string operator[](int index) const;
  void Put(int index, std::string_view text);

 private:
  TMemo& memo_;
};

class TMemo : public TControl {
 public:
  explicit TMemo(TNativeHandle parent);
  TMemoLines& Lines() { return lines_; }
  void SetText(std::span<const std::string_view> lines);
  void SetStyle(bool border, bool readOnly, bool wordWrap, bool scrollBars);

 private:
  TMemoLines lines_{*this};
};
