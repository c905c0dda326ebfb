/*
 * Resolves the text of a reference, such as "../door#hinge", to objects and components. The part
 * before the mark is walked step by step from a starting object, holding a set of objects because
 * `*` can widen it. In each object reached, a target of the wanted type is then picked, by label
 * if one is given. Labels live outside the components, in a table keyed by instance id.
 */
#include "engine/content/ObjectPaths.h"

#include <map>

#include "engine/content/ContentCache.h"
#include "engine/host/System.h"
#include "engine/scene/Component.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

struct Labels {
    std::map<int, std::string> byInstanceId;
};

// Searches level by level, so a child named "wheel" wins over a grandchild of that name. Two on
// the same level are ambiguous and fail. The root itself counts only when nothing beneath it fits.
SceneObject& NearestNamed(SceneObject& root, std::string_view name, const Value& where) {
    std::vector<SceneObject*> level{&root};
    while (!level.empty()) {
        std::vector<SceneObject*> next;
        SceneObject* found = nullptr;
        for (const SceneObject* object : level) {
            for (SceneObject* child : object->Children()) {
                // Collected before the name is tested, so the next level is complete even when
                // this child does not fit.
                next.push_back(child);
                if (child->Name() != name) continue;
                if (found) where.Fail(fmt::format("both {} and {} fit", found->Path(), child->Path()));
                found = child;
            }
        }
        if (found) return *found;
        level = std::move(next);
    }
    if (root.Name() == name) return root;
    where.Fail(fmt::format("nothing under {} is named \"{}\"", root.Path(), name));
}

void FollowStep(SceneObject& from, std::string_view step, const Value& where, std::vector<SceneObject*>& reached) {
    if (step == "*") {
        reached.insert(reached.end(), from.Children().begin(), from.Children().end());
        return;
    }
    // An empty step stays in place, which lets a path start with a slash: "/a" splits into an
    // empty step and "a". Going up from an object without a parent gives null and fails below.
    const Ref<SceneObject> next = step.empty() || step == "." ? &from : step == ".." ? from.Parent() : from.Find(step);
    if (!next) where.Fail(fmt::format("{} has no \"{}\"", from.Path(), step));
    reached.push_back(next.Get());
}

std::vector<SceneObject*> FindObjects(std::string_view path, const Value& where) {
    if (path.starts_with('.') || path.starts_with('/')) {
        // A slash starts at the root of the file and a dot at the object that holds the reference.
        // Assets have neither, so they must name a template.
        SceneObject* start = path.starts_with('/') ? where.Where().fileRoot : where.Where().self;
        if (!start) where.Fail("an asset can refer only to templates");
        return FindBeneath(*start, path, where);
    }
    const std::size_t colon = path.find(':');
    const Ref<SceneObject> root = System<ContentCache>().FindTemplate(path.substr(0, colon));
    if (!root) where.Fail(fmt::format("there is no template {} (a path to an object begins with . or /)", path));
    // "props/crate:lid/hinge" loads the template props/crate and walks lid/hinge from its root.
    // Without a colon the path is empty and the root itself is the result.
    return FindBeneath(*root, colon == path.npos ? "" : path.substr(colon + 1), where);
}

Trackable* PickFrom(SceneObject& object, std::string_view label, detail::Matcher matches) {
    // Without a label the object itself comes before its components. With one, only components can
    // match.
    if (label.empty() && matches(object)) return &object;
    for (Component* component : object.Components()) {
        if (matches(*component) && (label.empty() || LabelOf(*component) == label)) return component;
    }
    return nullptr;
}

}  // namespace

std::vector<SceneObject*> FindBeneath(SceneObject& start, std::string_view path, const Value& where) {
    std::vector<SceneObject*> objects{&start};
    if (path.starts_with("//")) {
        const std::string_view name = Split(path.substr(2), '/').front();
        objects = {&NearestNamed(start, name, where)};
        // For "//wheel/rim" this removes 2 + 5 characters and leaves "/rim", whose first step is
        // empty and stays at the wheel.
        path.remove_prefix(2 + name.size());
    }
    for (const std::string_view step : Split(path, '/')) {
        std::vector<SceneObject*> reached;
        // The step is applied to all objects reached so far, and a single one that lacks the named
        // child makes the whole path fail.
        for (SceneObject* object : objects) FollowStep(*object, step, where, reached);
        objects = std::move(reached);
    }
    return objects;
}

// Both parts are views into the given text and must not outlive it.
std::pair<std::string_view, std::string_view> SplitLabel(std::string_view text) {
    const std::size_t mark = text.find('#');
    return {text.substr(0, mark), mark == text.npos ? std::string_view{} : text.substr(mark + 1)};
}

void SetLabel(const Component& component, std::string_view label) {
    System<Labels>().byInstanceId[component.InstanceId()] = label;
}

// The view points into the table, so it holds only until this component's label is set again. An
// unlabelled component gives an empty one.
std::string_view LabelOf(const Component& component) {
    const auto& labels = System<Labels>().byInstanceId;
    const auto label = labels.find(component.InstanceId());
    return label == labels.end() ? std::string_view{} : label->second;
}

std::vector<Trackable*> detail::ResolveRefs(const Value& value, Matcher matches, const std::type_info& wanted) {
    if (value.IsNull()) return {};
    const auto [path, label] = SplitLabel(value.Text());
    std::vector<Trackable*> targets;
    for (SceneObject* object : FindObjects(path, value)) {
        if (Trackable* target = PickFrom(*object, label, matches)) targets.push_back(target);
    }
    if (targets.empty()) value.Fail(fmt::format("there is no {} at {}", ShortTypeName(wanted), value.Text()));
    return targets;
}

}  // namespace engine
