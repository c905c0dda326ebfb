#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Value.h"

/// How content names objects and components. See docs/content.md.
namespace engine {

class Component;

/// Follows "Child/Sub", "../Sibling", "Rings/*" or "//Name/Sub" from an object. Fails at `where` on a dead end.
std::vector<SceneObject*> FindBeneath(SceneObject& start, std::string_view path, const Value& where);

/// "Panel#show" gives "Panel" and "show".
std::pair<std::string_view, std::string_view> SplitLabel(std::string_view text);

/// Labels tell apart several components of one type on an object of a template.
void SetLabel(const Component& component, std::string_view label);
std::string_view LabelOf(const Component& component);

}  // namespace engine
