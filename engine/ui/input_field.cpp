#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kCaretBlinkSeconds = 0.5f;

// Drops the last UTF-8 character (its continuation bytes and its lead byte).
void EraseLastCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // The loop has removed the continuation bytes, so this takes the lead byte, or a lone ASCII
  // character.
  if (!text.empty()) text.pop_back();
}

int CharacterCount(std::string_view text) {
  int count = 0;
  // Counts the bytes that start a character: "né" is three bytes and counts as 2.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

void InputField::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // With no event raised, an onValueChanged listener can write a corrected text back without
  // calling itself.
  text_ = text;
  Refresh();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Refresh();
}

void InputField::SetPlaceholder(Text* placeholder) {
  placeholder_ = placeholder;
  Refresh();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  focusedThisFrame_ = true;
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again returns at the check
  // above and onEndEdit is raised once.
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  // Disabling a field in mid-edit still raises onEndEdit.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!focused_) return;
  // A press that did not land on the field ends the editing (its own click focused it this frame).
  if (Input::GetPointerDown() && !focusedThisFrame_ && !isPressed()) {
    DeactivateInputField();
    return;
  }
  focusedThisFrame_ = false;
  Type(Input::State().typedText());
  // Needed even when nothing was typed, since the caret blinks with time.
  Refresh();
}

bool InputField::Accepts(char character) const {
  if (static_cast<unsigned char>(character) < 0x20) return false;
  if (characterLimit > 0 && CharacterCount(text_) >= characterLimit &&
      (static_cast<unsigned char>(character) & 0xC0) != 0x80) {
    return false;
  }
  if (contentType == InputContentType::IntegerNumber) {
    return (character >= '0' && character <= '9') || (character == '-' && text_.empty());
  }
  return true;
}

void InputField::Type(std::string_view typed) {
  bool changed = false;
  for (char character : typed) {
    if (character == '\n') {
      // Listeners hear of the new text before the end of editing. Whatever follows the newline in
      // this batch is dropped.
      if (changed) onValueChanged.Invoke(text_);
      DeactivateInputField();
      return;
    }
    if (character == '\b') {
      changed = changed || !text_.empty();
      EraseLastCharacter(text_);
    } else if (Accepts(character)) {
      text_.push_back(character);
      changed = true;
    }
  }
  if (changed) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
  const bool showPlaceholder = text_.empty() && !focused_;
  if (Text* placeholder = placeholder_.Get()) placeholder->SetEnabled(showPlaceholder);
  Text* label = textComponent_.Get();
  if (!label) return;
  shown_ = text_;
  // Even half seconds show the caret: 1.2 s gives 2, so it is on, and 1.7 s gives 3, so it is off.
  const bool caretOn = focused_ && static_cast<int>(Time::unscaledTime() / kCaretBlinkSeconds) % 2 == 0;
  if (caretOn) shown_.push_back('|');
  if (label->text() != shown_) label->SetText(shown_);
}

}  // namespace engine
