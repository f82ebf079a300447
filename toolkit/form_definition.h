/*
 * LoadForm sets the form's own properties, then builds the controls in two passes. The first
 * makes, places, styles and wires each control whose Only test passes, storing it in its pointer
 * member and collecting its tab stop. The second runs once every label exists and hands the
 * labelled-by and described-by lists to the controls that take them. The sorted tab stops then go
 * to the form, and the create and close handlers are attached last.
 */
#pragma once
// A window's stored definition, as data: the form's properties and its
// controls in creation order, and the loader that builds a form from it.
#include <algorithm>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/short_string.h"

struct TBounds {
  int Left, Top, Width, Height;
};

// A TabOrder of this value leaves the control out of the tab order.
inline constexpr int NoTabStop = -1;

template <class Form>
using THandler = void (Form::*)(TObject* Sender);

template <class Form>
struct TControlDefinition {
  // The form's pointer member the control goes into; its type picks the class that is made and the
  // Apply overload that sets it up.
  std::variant<TLabel* Form::*, TRadioGroup* Form::*, TGroupBox* Form::*, TButton* Form::*,
               TMemo* Form::*, TEdit* Form::*>
      Control;
  // The box must come earlier in Controls, since its pointer is read when this control is made.
  TGroupBox* Form::* Parent = nullptr;  // none: the window itself
  TBounds Bounds{};
  WindowText Text{};
  std::span<const WindowText> Lines{};  // memo only
  const TFont* Font = nullptr;          // none: the window's font
  bool Visible = true;
  // label
  bool Centred = false;
  bool WordWrap = false;
  bool Transparent = true;
  TAnchors Anchors = akLeft | akTop;
  // button
  WindowText Hint{};
  bool ShowHint = false;
  bool Default = false;
  // radio group, text field: labels that tell a screen reader what it is for
  std::span<TLabel* Form::* const> LabelledBy{};
  // text field
  std::span<TLabel* Form::* const> DescribedBy{};  // labels that tell a screen reader what it wants
  int MaxLength = 0;
  // memo
  bool Border = true;
  // Read only for a memo; by default it is the system's button face, as clBtnFace.
  TColor Color{0, 0, 0, true};
  bool ReadOnly = false;
  bool ScrollBars = true;
  int TabOrder = NoTabStop;
  THandler<Form> OnClick = nullptr;
  THandler<Form> OnChange = nullptr;
  // Made only where this says so when the form loads (none: always), so
  // that start-up builds no control the run will not show; else null.
  bool (*Only)() = nullptr;
};

template <class Form>
struct TFormDefinition {
  WindowText Caption;
  TColor Color;
  TFont Font;
  // Anchored controls measure their gaps against this, since it is applied before any control is
  // made.
  int ClientWidth, ClientHeight;        // at design, for the anchors
  int MinClientWidth, MinClientHeight;  // what a window manager's frame must leave
  int Left, Top;
  TPosition Position;
  bool Visible;
  THandler<Form> OnCreate;
  THandler<Form> OnClose;
  const char* const* Icon;
  std::span<const TControlDefinition<Form>> Controls;
};

namespace form_definition_detail {

inline void Apply(TLabel& label, const auto& def) {
  label.SetCaption(def.Text.View());
  label.SetLayout(def.Centred, def.WordWrap, def.Transparent);
}
inline void Apply(TGroupBox& box, const auto& def) { box.SetCaption(def.Text.View()); }
inline void Apply(TButton& button, const auto& def) {
  button.SetCaption(def.Text.View());
  button.SetHint(def.Hint.View(), def.ShowHint);
  button.SetDefault(def.Default);
}
inline void Apply(TRadioGroup& group, const auto& def) { group.SetCaption(def.Text.View()); }
inline void Apply(TEdit& edit, const auto& def) {
  edit.SetText(def.Text.View());
  if (def.MaxLength > 0) edit.SetMaxLength(def.MaxLength);
}
inline void Apply(TMemo& memo, const auto& def) {
  std::vector<std::string_view> lines;
  for (const WindowText& line : def.Lines) lines.push_back(line.View());
  memo.SetText(lines);
  memo.SetStyle(def.Border, def.ReadOnly, def.WordWrap, def.ScrollBars);
  memo.SetColor(def.Color);
}

}  // namespace form_definition_detail

template <class Form>
void LoadForm(Form& form, const TFormDefinition<Form>& def) {
  form.SetCaption(def.Caption.View());
  form.SetColor(def.Color);
  form.SetFont(def.Font);
  form.SetFixedSingleBorder();
  form.SetIcon(def.Icon);
  // SetClientSize comes first, so that the FitFrame of SetClientAtLeast starts from the design's
  // outer size and grows it only where the least size is larger.
  form.SetClientSize(def.ClientWidth, def.ClientHeight);
  form.SetClientAtLeast(def.MinClientWidth, def.MinClientHeight);
  // Left and Top stay data: with poDefault the system places the window.
  form.SetPosition(def.Position);

  std::vector<std::pair<int, TControl*>> tabStops;
  for (const TControlDefinition<Form>& control : def.Controls) {
    // A control whose test fails is never made; the second pass skips its member.
    if (control.Only && !control.Only()) continue;
    // A control inside a group box becomes a child of the box's native object; the others become
    // children of the window.
    TControl* parent = control.Parent ? static_cast<TControl*>(form.*control.Parent) : &form;
    std::visit(
        [&](auto member) {
          using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
          // The form owns the control through Own; the member holds only a raw pointer to it.
          Kind* created = form.Own(std::make_unique<Kind>(parent->Handle()));
          form.*member = created;
          created->SetBounds(control.Bounds.Left, control.Bounds.Top, control.Bounds.Width,
                             control.Bounds.Height);
          if (control.Font) created->SetFont(*control.Font);
          form_definition_detail::Apply(*created, control);
          // Only kinds with SetOnClick (label, button, radio group) take a click handler; for the
          // others OnClick is dropped at compile time.
          if constexpr (requires { created->SetOnClick(TNotifyEvent{}); }) {
            if (control.OnClick)
              created->SetOnClick([&form, handler = control.OnClick](TObject* sender) {
                (form.*handler)(sender);
              });
          }
          if constexpr (requires { created->SetOnChange(TNotifyEvent{}); }) {
            if (control.OnChange)
              created->SetOnChange([&form, handler = control.OnChange](TObject* sender) {
                (form.*handler)(sender);
              });
          }
          // Only anchors other than the default left and top record gaps. Inside a group box the
          // gaps are to the box's size, and the control is not added to the form's anchored list,
          // so the form's ClientResized does not reach it.
          if (control.Anchors != (akLeft | akTop)) {
            const int width = control.Parent ? parent->Width() : form.ClientWidth();
            const int height = control.Parent ? parent->Height() : form.ClientHeight();
            created->SetAnchors(control.Anchors, width, height);
            if (!control.Parent) form.AddAnchored(created);
          }
          created->SetVisible(control.Visible);
          if (control.TabOrder != NoTabStop) tabStops.emplace_back(control.TabOrder, created);
        },
        control.Control);
  }
  const auto labels = [&form](std::span<TLabel* Form::* const> members) {
    std::vector<const TLabel*> found;
    for (TLabel* Form::* label : members) found.push_back(form.*label);
    return found;
  };
  // This is a second pass because a control may name labels that come after it in Controls.
  for (const TControlDefinition<Form>& control : def.Controls) {
    std::visit(
        [&](auto member) {
          auto* created = form.*member;
          // Skips the controls that the first pass did not make.
          if (!created) return;
          if constexpr (requires { created->SetLabelledBy({}); })
            if (!control.LabelledBy.empty()) created->SetLabelledBy(labels(control.LabelledBy));
          if constexpr (requires { created->SetDescribedBy({}); })
            if (!control.DescribedBy.empty()) created->SetDescribedBy(labels(control.DescribedBy));
        },
        control.Control);
  }
  // std::sort is not stable, so controls with equal TabOrder may come in either order.
  std::sort(tabStops.begin(), tabStops.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TControl*> order;
  for (const auto& stop : tabStops) order.push_back(stop.second);
  form.SetTabOrder(order);

  // This only attaches the handler; CreateForm runs it through DoCreate after LoadForm returns.
  if (def.OnCreate)
    form.SetOnCreate([&form, handler = def.OnCreate](TObject* sender) { (form.*handler)(sender); });
  if (def.OnClose)
    form.SetOnClose([&form, handler = def.OnClose](TObject* sender) { (form.*handler)(sender); });
}
