#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace platform {

// A line or block of text drawn in its rectangle with the game's font.
class Text final : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // Size in canvas units; the draw command carries it in pixels.
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  // Breaks lines at the rectangle's width.
  bool Wrap() const { return wrap_; }

  void FillDrawCommand(UIDrawCommand& command) const override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_)
        .Field("wrap", &Text::wrap_)
        .Field("color", &Text::color_)
        .Field("raycastTarget", &Text::raycastTarget_);
  }

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
};

}  // namespace platform
