#pragma once
// The controls of the window toolkit: what the window definition and the
// handlers use, in the toolkit's own terms. Qt stays behind this header.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QFont;
class QWidget;
class QAbstractButton;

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
  int Height;  // character height in pixels
  bool Bold;
  TColor Color;
};
// The Qt font a control gets for a design font.
QFont ToQFont(const TFont& font);

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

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
  void SetColor(TColor color);
  // Distances to the anchored edges are kept from the parent's client size now.
  void SetAnchors(TAnchors anchors, int parentClientWidth, int parentClientHeight);
  void ParentClientResized(int clientWidth, int clientHeight);

  QWidget* Widget() const { return widget_; }
  // Where Tab puts the focus on this control, or null where it takes none now.
  virtual QWidget* FocusTarget() const;

 protected:
  explicit TControl(QWidget* widget) : widget_(widget) {}
  virtual void BoundsChanged() {}

 private:
  void ApplyBounds();

  QWidget* widget_;
  bool visible_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAnchors anchors_ = akLeft | akTop;
  int rightGap_ = 0, bottomGap_ = 0;
};

class TLabel : public TControl {
 public:
  explicit TLabel(QWidget* parent);
  void SetCaption(std::string_view text);
  std::string Caption() const;
  void SetLayout(bool centred, bool wordWrap, bool transparent);
  void SetOnClick(TNotifyEvent handler);
};

class TGroupBox : public TControl {
 public:
  explicit TGroupBox(QWidget* parent);
  void SetCaption(std::string_view text);
};

class TButton : public TControl {
 public:
  explicit TButton(QWidget* parent);
  void SetCaption(std::string_view text);
  void SetHint(std::string_view hint, bool showHint);
  void SetOnClick(TNotifyEvent handler);
  // The default button is the one Enter presses, while it is shown.
  void SetDefault(bool isDefault) { default_ = isDefault; }
  bool Default() const { return default_; }
  void Press();

 private:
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
  explicit TRadioGroup(QWidget* parent);
  void SetCaption(std::string_view text);
  TRadioItems& Items() { return items_; }
  int ItemIndex() const;
  void SetItemIndex(int index);
  void SetOnClick(TNotifyEvent handler);
  QAbstractButton* Button(int index) const { return pages_[shown_].buttons.at(index); }
  // The respondent's choice by the number shown in front of an answer.
  void ChooseNumber(int number);
  // Labels whose shown texts tell a screen reader what the answers answer.
  void SetLabelledBy(std::vector<const TLabel*> labels) { labelledBy_ = std::move(labels); }
  // Their shown texts, one after the other.
  std::string Question() const;
  QWidget* FocusTarget() const override;

 private:
  friend class TRadioItems;
  class ProgramChange;
  // The answers sit on one of two pages that fill the frame; each fresh
  // question goes on the other one (see TurnPage).
  struct Page {
    QWidget* widget;
    std::vector<QAbstractButton*> buttons;  // created as needed, reused across lists
  };
  void AddButton(int page);
  void TurnPage(int carriedItems);
  void Arrange();
  void ButtonToggled(int page, int index, bool checked);
  void BoundsChanged() override;

  TRadioItems items_{*this};
  std::array<Page, 2> pages_;
  int shown_ = 0;
  int count_ = 0;
  bool programChanging_ = false;
  TNotifyEvent onClick_;
  std::vector<const TLabel*> labelledBy_;
};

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
  explicit TMemo(QWidget* parent);
  TMemoLines& Lines() { return lines_; }
  void SetText(std::span<const std::string_view> lines);
  void SetStyle(bool border, bool readOnly, bool wordWrap, bool scrollBars);

 private:
  TMemoLines lines_{*this};
};
