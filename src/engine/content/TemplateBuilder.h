#pragma once

namespace engine {

class ContentCache;
class SceneObject;
struct Node;

/// Gives an empty template object the components and children that a document describes. See docs/content.md.
void BuildTemplate(SceneObject& root, const Node& document, ContentCache& cache);

}  // namespace engine
