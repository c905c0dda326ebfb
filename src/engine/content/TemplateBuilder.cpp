/*
 * Turns a content document into the tree of a template. A document is applied recursively, its
 * base first, while the fields of components are only gathered as values. Once the tree stands,
 * layers pass down from parent to child, the gathered fields are read, and the after-load steps
 * run last. The stack of open files, the gathered fields and the set of objects with their own
 * layer are shared by these steps, so each build gets a fresh builder.
 */
#include "engine/content/TemplateBuilder.h"

#include <algorithm>
#include <set>

#include "engine/content/ContentCache.h"
#include "engine/content/ObjectPaths.h"
#include "engine/content/Registry.h"
#include "engine/host/Application.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int MAX_REPEATS = 10'000;

bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

/// First makes the whole tree, laying each file over its base; only then reads fields, so references can point
/// anywhere.
class TemplateBuilder {
public:
    explicit TemplateBuilder(ContentCache& cache) : m_Cache(cache) {}

    void Build(SceneObject& root, const Node& document) {
        ApplyFile(root, document);
        // Has to wait for the whole tree, since an override can still change a parent's layer
        // after its children were made.
        InheritLayers(root);
        std::vector<Component*> components;
        Collect(root, components);
        for (Component* component : components) ReadFields(*component);
        // The cast to void gives the address of the complete object, which `Type` expects of an
        // instance; the `Component` part may lie at another offset within it.
        for (Component* component : components) component->GetType().FinishLoading(dynamic_cast<void*>(component));
    }

private:
    // The stack holds the files being applied at this moment, so two siblings may share a base,
    // but a file cannot be its own base at any depth. The object is also the file's root for
    // everything the file describes.
    void ApplyFile(SceneObject& object, const Node& document) {
        m_OpenFiles.push_back(&document);
        Apply(object, document, object);
        m_OpenFiles.pop_back();
    }

    void Apply(SceneObject& object, const Node& node, SceneObject& fileRoot) {
        const Value map(node, {&object, &fileRoot});
        // The base comes first so that the rest of the node lands on top of it. Removal follows,
        // before the node's own entries, so a component can be removed and then added afresh under
        // the same key.
        if (const auto base = map.Find("base")) ApplyBase(object, *base);
        if (const auto removed = map.Find("remove")) {
            for (const Value& name : removed->Items()) Remove(object, name);
        }
        for (const Value& entry : map.Entries()) {
            if (IsComponentKey(entry.Key())) {
                AddFields(object, entry);
            } else {
                ApplyProperty(object, entry);
            }
        }
        // Children come before overrides, so the path of an override can also reach a child that
        // this node has just added.
        if (const auto children = map.Find("children")) ApplyChildren(object, *children, fileRoot);
        if (const auto overrides = map.Find("overrides")) {
            for (const Value& entry : overrides->Entries()) {
                for (SceneObject* target : FindBeneath(object, entry.Key(), entry)) {
                    // An override is applied like any other node, so it may bring a base, removals
                    // and children of its own. The root stays that of the file it is written in.
                    Apply(*target, entry.Source(), fileRoot);
                }
            }
        }
    }

    void ApplyBase(SceneObject& object, const Value& base) {
        const Node* document = m_Cache.FindDocument(base.Text());
        if (!document) base.Fail(fmt::format("there is no file {}.yaml", base.Text()));
        if (std::ranges::count(m_OpenFiles, document)) base.Fail("the bases form a cycle");
        // Set before the file is applied, so a `name` in either document replaces it. Where the
        // base has a base in turn, the object already has a name by then and keeps the one from
        // the outer file.
        if (object.Name().empty()) object.SetName(FileStem(base.Text()));
        ApplyFile(object, *document);
    }

    void ApplyProperty(SceneObject& object, const Value& entry) {
        const std::string& key = entry.Key();
        if (key == "name") {
            object.SetName(entry.Text());
        } else if (key == "active") {
            object.SetActive(entry.As<bool>());
        } else if (key == "tag") {
            object.SetTag(entry.Text());
        } else if (key == "layer") {
            object.SetLayer(ReadLayer(entry));
            // Remembered even if the value equals the parent's, or comes from a base, so that
            // `InheritLayers` leaves this object alone.
            m_HaveOwnLayer.insert(object.InstanceId());
        } else if (key == "position") {
            object.SetLocalPosition(entry.As<Vec3>());
        } else if (key == "rotation") {
            object.SetLocalRotation(entry.As<Quat>());
        } else if (key == "scale") {
            object.SetLocalScale(entry.As<Vec3>());
        } else if (key != "base" && key != "remove" && key != "children" && key != "overrides" && key != "repeat") {
            // The keys excluded above are handled by `Apply` and `ApplyChildren`, so they pass
            // here without effect.
            entry.Fail("unknown field of an object (a component's name begins with a capital)");
        }
    }

    void ApplyChildren(SceneObject& parent, const Value& list, SceneObject& fileRoot) {
        // Taken before the loop, so items match only children that were there before this list.
        // Two items with the same new name make two children; two that name an inherited child
        // both change that one.
        const std::vector<Ref<SceneObject>> inherited = parent.CopyOfChildren();
        for (const Value& item : list.Items()) {
            const std::string name = item.Get<std::string>("name", "");
            const auto same = std::ranges::find_if(inherited, [&](const auto& child) { return child->Name() == name; });
            if (const auto repeat = item.Find("repeat")) {
                if (same != inherited.end()) repeat->Fail("cannot repeat a child of the base");
                Repeat(parent, item, *repeat, fileRoot);
            } else if (same != inherited.end() && !name.empty()) {
                Apply(**same, item.Source(), fileRoot);
            } else {
                Apply(World::Get().NewTemplateObject({}, &parent), item.Source(), fileRoot);
            }
        }
    }

    void Repeat(SceneObject& parent, const Value& item, const Value& repeat, SceneObject& fileRoot) {
        repeat.AllowOnly({"count", "step", "turn", "around"});
        const int count = repeat["count"].As<int>();
        // Zero is allowed and makes no child; 10,000 is the highest count accepted.
        if (count < 0 || count > MAX_REPEATS) repeat["count"].Fail("is out of range");
        const Vec3 step = repeat.Get("step", Vec3{});
        const Vec3 turn = repeat.Get("turn", Vec3{});
        const Vec3 around = repeat.Get("around", Vec3{});

        for (int i = 0; i < count; ++i) {
            SceneObject& child = World::Get().NewTemplateObject({}, &parent);
            // Each copy is built from the item anew, which gives it components and children of its
            // own.
            Apply(child, item.Source(), fileRoot);
            if (i == 0) continue;
            // Multiplies the angles rather than repeating the rotation, which differs once `turn`
            // has more than one axis.
            const Quat turned = FromEuler(turn * static_cast<float>(i));
            child.SetName(fmt::format("{} {}", child.Name(), i));
            // Turns the position about `around`, then shifts it. With a step of (2, 0, 0) and a
            // zero turn, three copies of "Ring" at x = 1 become "Ring" at 1, "Ring 1" at 3 and
            // "Ring 2" at 5.
            child.SetLocalPosition(around + turned * (child.LocalPosition() - around) + step * static_cast<float>(i));
            child.SetLocalRotation(turned * child.LocalRotation());
        }
    }

    void Remove(SceneObject& object, const Value& name) {
        // A child is looked for first, so it wins over a component of the same name.
        if (const Ref<SceneObject> child = object.Find(name.Text())) return World::Get().DestroyNow(*child);
        const auto [typeName, label] = SplitLabel(name.Text());
        const Type* type = App().GetRegistry().FindType(typeName);
        Component* component = type ? FindLabelled(object, *type, label) : nullptr;
        if (!component) name.Fail(fmt::format("the base has no child or component {}", name.Text()));
        World::Get().DestroyNow(*component);
    }

    void AddFields(SceneObject& object, const Value& map) {
        const auto [typeName, label] = SplitLabel(map.Key());
        const Type* type = App().GetRegistry().FindType(typeName);
        if (!type) map.Fail("unknown type of component");

        // A component that the base already has is extended here, not added a second time.
        Component* component = FindLabelled(object, *type, label);
        if (!component) {
            try {
                component = &object.AddComponent(*type);
            } catch (const std::invalid_argument& error) {
                map.Fail(error.what());
            }
            if (!label.empty()) SetLabel(*component, label);
        }

        // Maps are merged by being read in turn. Anything else replaces, and what it replaces may no longer resolve.
        std::vector<Value>& fields = m_Fields[component->InstanceId()];
        // Say the list holds `speed: 1` and a map `size`, and this node gives `speed: 2` and
        // another `size`. The old speed is dropped, and the list becomes the first size, speed 2,
        // the second size.
        for (const Value& entry : map.Entries()) {
            if (!entry.IsMap()) std::erase_if(fields, [&](const Value& old) { return old.Key() == entry.Key(); });
            fields.push_back(entry);
        }
    }

    static Component* FindLabelled(const SceneObject& object, const Type& type, std::string_view label) {
        for (Component* component : object.Components()) {
            // Compares the exact type, so a component of a derived type does not count as one of
            // its base.
            if (&component->GetType() == &type && LabelOf(*component) == label) return component;
        }
        return nullptr;
    }

    // Works from the top down, so a layer passes through any depth until an object that set its
    // own, whose children then take that one.
    void InheritLayers(const SceneObject& parent) {
        for (SceneObject* child : parent.Children()) {
            if (!m_HaveOwnLayer.contains(child->InstanceId())) child->SetLayer(parent.Layer());
            InheritLayers(*child);
        }
    }

    static void Collect(const SceneObject& object, std::vector<Component*>& components) {
        // Parents come before their children, which fixes the order in which fields are read and
        // after-load steps run.
        components.insert(components.end(), object.Components().begin(), object.Components().end());
        for (const SceneObject* child : object.Children()) Collect(*child, components);
    }

    void ReadFields(Component& component) {
        // A component that no document mentions, such as one added because another requires it,
        // gets an empty list here and reads nothing.
        for (const Value& entry : m_Fields[component.InstanceId()]) {
            // Handled ahead of the type's fields because it belongs to the component itself and no
            // `Type` needs to describe it.
            if (entry.Key() == "enabled") {
                component.SetEnabled(entry.As<bool>());
            } else {
                component.GetType().ReadField(dynamic_cast<void*>(&component), entry);
            }
        }
    }

    ContentCache& m_Cache;
    std::vector<const Node*> m_OpenFiles;
    std::map<int, std::vector<Value>> m_Fields;  ///< By the component's instance id.
    std::set<int> m_HaveOwnLayer;
};

}  // namespace

void BuildTemplate(SceneObject& root, const Node& document, ContentCache& cache) {
    // `Apply` lets this key pass because children may carry it, so the root has to be checked
    // here.
    if (const auto repeat = Value(document, {}).Find("repeat")) repeat->Fail("only a child can be repeated");
    TemplateBuilder(cache).Build(root, document);
}

}  // namespace engine
