#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Text;

enum class InputContentType {
  Standard,       // any text
  IntegerNumber,  // digits, with one leading minus
};

// A one-line text box: a click focuses it, then typed text (from the engine's input) is added at
// its end, backspace removes the last character, enter or a press elsewhere ends the editing.
// onValueChanged is raised for every change of the text, onEndEdit when editing ends.
class InputField final : public Selectable {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  // Shown while the field is empty and not being edited.
  Text* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Text* placeholder);

  InputContentType contentType = InputContentType::Standard;
  int characterLimit = 0;  // 0: no limit

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(const PointerEventData& event) override;
  void Update() override;
  void OnDisable() override;

 private:
  void Type(std::string_view typed);
  bool Accepts(char character) const;
  void Refresh();

  Ref<Text> textComponent_;
  Ref<Text> placeholder_;
  std::string text_;
  std::string shown_;
  bool focused_ = false;
  bool focusedThisFrame_ = false;
};

}  // namespace engine
