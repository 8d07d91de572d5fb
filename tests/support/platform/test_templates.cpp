/*
 * Turns JSON into a registered template and, when a live object is wanted, instantiates that
 * template under the given parent.
 */
#include "support/platform/test_templates.h"

#include <gtest/gtest.h>

#include "platform/assets/asset_loader.h"
#include "platform/assets/load_context.h"
#include "platform/assets/resources.h"
#include "platform/engine/engine.h"

platform::GameObject* AddTemplate(const std::string& path, const nlohmann::json& data) {
  platform::LoadContext ctx(path + ".json");
  platform::GameObject* root =
      platform::AssetLoader::ReadTemplate(path, data, platform::Resources::TemplateScene(), ctx);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(ctx.Problems().empty()) << ctx.Problems().front();
  // A tree read with problems is still registered if it has a root; the expectation above has
  // failed the test by then.
  if (root) platform::Resources::AddTemplate(path, root);
  return root;
}

platform::GameObject* Spawn(const nlohmann::json& data, platform::Transform* parent) {
  static int spawned = 0;  // a path of its own for each, so no template replaces another
  platform::GameObject* prototype = AddTemplate("Test/Spawned" + std::to_string(++spawned), data);
  return prototype ? platform::Instantiate(*prototype, parent) : nullptr;
}
