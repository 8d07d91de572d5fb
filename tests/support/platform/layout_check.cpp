/*
 * Collects rectangles and complaints while a chain of calls runs, and judges them together at the
 * end. Adding an element looks up its transform, stores its screen bounds and walks its shown
 * subtree measuring texts, noting trouble as text instead of stopping. The final step copies those
 * notes, adds rectangles beyond the screen and overlapping pairs, and returns one gtest result.
 * Bounds are read when an element is added, so the layout must have run by then.
 */
#include "support/platform/layout_check.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/render/font_library.h"
#include "platform/render/text_layout.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

constexpr float kSlack = 1.0f;

std::string Describe(const platform::Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

// The game's font, loaded once for every check.
platform::FontLibrary& Fonts() {
  // Held by a pointer that is never deleted, so no destructor runs at exit; the font is loaded on
  // the first call.
  static platform::FontLibrary* fonts = [] {
    auto* library = new platform::FontLibrary();
    library->Load(platform::kDefaultFontPath);
    return library;
  }();
  return *fonts;
}

// Why the text does not fit its rectangle as drawn (wrapped lines that run below it, a line
// wider than it), or nothing.
std::optional<std::string> TextOverflow(platform::Text& text, platform::RectTransform& rect,
                                        const platform::Rect& onScreen) {
  const platform::Rect local = rect.Rect();
  // An empty text cannot overflow, and the negated test turns away zero, negative and NaN widths
  // before the division below.
  if (text.GetText().empty() || !(local.width > 0.0f)) return std::nullopt;
  const float scale = onScreen.width / local.width;  // screen pixels per unit, as drawn
  platform::TextStyle style;
  // A rectangle 200 units wide drawn 300 pixels wide gives a scale of 1.5, so a font size of 20 is
  // measured at 30.
  style.size = float(text.FontSize()) * scale;
  style.wrap = text.Wrap();
  const platform::Vector2 size =
      platform::TextLayout(Fonts()).Measure(text.GetText(), style, onScreen.width);
  if (size.x <= onScreen.width + kSlack && size.y <= onScreen.height + kSlack) {
    return std::nullopt;
  }
  std::ostringstream out;
  out << "'" << text.GetText() << "' needs " << size.x << " x " << size.y;
  return out.str();
}

}  // namespace

LayoutCheck& LayoutCheck::Element(platform::Transform& root, const std::string& path) {
  platform::Transform* found = path.empty() ? &root : root.Find(path);
  const std::string name = root.gameObject()->Name() + "/" + path;
  if (!found) {
    problems_.push_back(name + " does not exist");
  } else if (!found->gameObject()->ActiveInHierarchy()) {
    problems_.push_back(name + " is not shown");
  } else if (auto* rect = found->gameObject()->GetComponent<platform::RectTransform>()) {
    // Stored whatever the text check then finds, so one run reports both text and placement
    // problems.
    placed_.push_back({name, rect->ScreenRect()});
    CheckTexts(*found, name);
  } else {
    problems_.push_back(name + " has no RectTransform");
  }
  return *this;
}

void LayoutCheck::CheckTexts(platform::Transform& node, const std::string& name) {
  // A hidden branch ends the walk here, so its texts are not measured.
  if (!node.gameObject()->ActiveInHierarchy()) return;
  auto* text = node.gameObject()->GetComponent<platform::Text>();
  auto* rect = node.gameObject()->GetComponent<platform::RectTransform>();
  if (text && text->Enabled() && rect) {
    const platform::Rect onScreen = rect->ScreenRect();
    if (std::optional<std::string> overflow = TextOverflow(*text, *rect, onScreen)) {
      problems_.push_back(name + " " + Describe(onScreen) + ": " + *overflow);
    }
  }
  for (platform::Transform* child : node.Children()) {
    CheckTexts(*child, name + "/" + child->gameObject()->Name());
  }
}

LayoutCheck& LayoutCheck::Elements(platform::Transform& root,
                                   const std::vector<std::string>& paths) {
  for (const std::string& path : paths) Element(root, path);
  return *this;
}

LayoutCheck& LayoutCheck::Area(const std::string& name, platform::Rect rect) {
  placed_.push_back({name, rect});
  return *this;
}

::testing::AssertionResult LayoutCheck::Holds() const {
  // Working on a copy keeps this method const and lets it be called again without repeating its
  // findings.
  std::vector<std::string> problems = problems_;
  for (const Placed& p : placed_) {
    if (p.rect.x < -kSlack || p.rect.y < -kSlack || p.rect.xMax() > screen_.x + kSlack ||
        p.rect.yMax() > screen_.y + kSlack) {
      problems.push_back(p.name + " " + Describe(p.rect) + " reaches outside the screen");
    }
  }
  // Starting j past i visits each pair once. A container and a child lying inside it count as
  // overlapping too, so add one or the other.
  for (size_t i = 0; i < placed_.size(); ++i) {
    for (size_t j = i + 1; j < placed_.size(); ++j) {
      const platform::Rect& a = placed_[i].rect;
      const platform::Rect& b = placed_[j].rect;
      // Length shared on each axis, negative when there is a gap. Spans 0 to 100 and 99.5 to 200
      // share 0.5, which is within the slack. Both axes must exceed it, since sharing a row or a
      // column alone is no overlap.
      const float across = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
      const float up = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
      if (across > kSlack && up > kSlack) {
        problems.push_back(placed_[i].name + " " + Describe(a) + " overlaps " + placed_[j].name +
                           " " + Describe(b));
      }
    }
  }
  if (problems.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "on a " << screen_.x << " x " << screen_.y << " screen:";
  for (const std::string& problem : problems) failure << "\n  " << problem;
  return failure;
}
