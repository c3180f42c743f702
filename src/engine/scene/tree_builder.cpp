/*
 * Builds a tree of objects in stages from the JSON of a scene or template. The constructor lays
 * each description over the base it names, then walks the merged JSON, making objects and
 * components and recording a node for each object. `ReadFields` has to come after that, because a
 * component's field may refer to any object of the tree. The nodes point into the merged JSON, so
 * the builder keeps it for as long as it lives. References in fields go through `Context`, which
 * picks the object nearest to the one that holds the field.
 */
#include "engine/scene/tree_builder.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/content_files.h"
#include "engine/assets/json_text.h"
#include "engine/core/text.h"
#include "engine/scene/layers.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/templates.h"

namespace Engine {
namespace {

constexpr std::string_view kAssetPrefix = "asset:";

Json Expanded(const Json& description, int depth);

/// Lays an object's description over its expanded base. A child that names a base starts afresh from that one.
void Override(Json& object, const Json& changes, int depth) {
    for (const auto& [key, value] : changes.get_ref<const Json::object_t&>()) {
        if (key != "children" || !value.is_object()) {
            Overlay(object[key], value);
            continue;
        }
        Json& children = object[key];
        if (!children.is_object()) children = Json::object();
        for (const auto& [name, child] : value.get_ref<const Json::object_t&>()) {
            Json& inherited = children[name];
            // If the base's child `wheel` has a position and a layer, a `wheel` here that gives
            // only a position keeps the layer. One that names a base of its own drops what was
            // inherited, and a null becomes a null child, which `Build` skips.
            if (inherited.is_object() && child.is_object() && !child.contains("base")) {
                Override(inherited, child, depth);
            } else {
                // The depth counts bases, not levels of children, so a template that names itself
                // as the base of its own child still reaches the limit.
                inherited = Expanded(child, depth);
            }
        }
    }
}

Json Expanded(const Json& description, int depth) {
    constexpr int kMaxBases = 32;
    if (!description.is_object()) return description;
    Json object = Json::object();
    if (const auto base = description.find("base"); base != description.end()) {
        if (!base->is_string()) throw ContentError("\"base\" must be the name of a template");
        // The first base is met at depth 0, so a chain may have 33 bases and the next one throws.
        if (depth > kMaxBases) throw ContentError(fmt::format("the base {} includes itself", base->dump()));
        object = Expanded(ContentFiles::ReadJson(TemplateFile(base->get<std::string>())), depth + 1);
        if (!object.is_object()) throw ContentError(fmt::format("the base {} is not an object", base->dump()));
        // An object that gives no name of its own keeps the one `Build` passes in: its key among
        // the children, or the stem of the file.
        object.erase("name");
    }
    Override(object, description, depth);
    return object;
}

/// How far a reference has to go: the steps up from `scope` to a common ancestor, then the steps down to `target`.
std::pair<int, int> Distance(const SceneObject& scope, const SceneObject& target) {
    // Pairs compare by the steps up first, so a nearer common ancestor wins whatever the depth
    // below it. From `car/body`, `car/wheel` is at (1, 1) and `car/axle/wheel` at (1, 2). Both
    // objects must be in one tree, or the climb would run past the root.
    std::pair<int, int> steps;
    const SceneObject* common = &scope;
    for (; !target.IsWithin(*common); common = common->Parent().Get()) ++steps.first;
    for (const SceneObject* object = &target; object != common; object = object->Parent().Get()) ++steps.second;
    return steps;
}

SceneObject* Follow(SceneObject* object, const std::vector<std::string_view>& steps, std::size_t first) {
    for (std::size_t index = first; object && index < steps.size(); ++index) {
        if (steps[index] != ".") object = (steps[index] == ".." ? object->Parent() : object->Find(steps[index])).Get();
    }
    return object;
}

// Tries the object itself before its components; null when none passes.
Object* FirstPassing(SceneObject& object, TypeTest test) {
    if (test(object)) return &object;
    for (const auto& component : object.Components()) {
        if (test(*component)) return component.get();
    }
    return nullptr;
}

} // namespace

std::string TemplateFile(std::string_view name) {
    return fmt::format("templates/{}.json", name);
}

Object* ReadContext::Resolve(std::string_view reference, TypeTest test) const {
    if (reference.starts_with('@')) return FirstPassing(*Templates::Load(reference.substr(1)), test);
    if (!reference.starts_with(kAssetPrefix)) {
        throw ContentError(fmt::format("\"{}\" is not a template; those are written \"@name\"", reference));
    }
    Asset* asset = Assets::LoadAny(reference.substr(kAssetPrefix.size())).get();
    return test(*asset) ? asset : nullptr;
}

/// Reads the values of one object of the tree.
class TreeBuilder::Context : public ReadContext {
public:
    Context(const TreeBuilder& builder, std::size_t node) : _builder(builder), _node(node) {}

    Object* Resolve(std::string_view reference, TypeTest test) const override {
        if (reference.starts_with('@')) {
            return FirstPassing(*Templates::LoadNamedBy(reference.substr(1), _builder._file), test);
        }
        if (reference.starts_with(kAssetPrefix)) return ReadContext::Resolve(reference, test);
        // `axle/wheel:Collider#2` splits into the path `axle/wheel` and the component key
        // `Collider#2`. An unknown object is an error, while an unknown component or one of the
        // wrong type gives null.
        const std::size_t colon = reference.find(':');
        SceneObject* object = _builder.FindObject(*_builder._nodes[_node].object, reference.substr(0, colon));
        if (!object) throw ContentError(fmt::format("there is no object \"{}\"", reference));
        if (colon == std::string_view::npos) return FirstPassing(*object, test);
        Component* component = _builder.FindComponent(*object, reference.substr(colon + 1));
        return component && test(*component) ? component : nullptr;
    }

    void Report(const std::string& problem) const override {
        const Node& node = _builder._nodes[_node];
        const std::string source = node.source.empty() ? "" : fmt::format(" (from {})", TemplateFile(node.source));
        Log::Error("{}: {}{}: {}", _builder._file, node.object->Path(), source, problem);
    }

private:
    const TreeBuilder& _builder;
    std::size_t _node;
};

TreeBuilder::TreeBuilder(std::string file, const Json& description) : _file(std::move(file)) {
    try {
        _expanded = std::make_unique<Json>(Expanded(description, 0));
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", _file, error.what()));
    }
    Build(std::filesystem::path(_file).stem(), *_expanded, nullptr, "");
}

TreeBuilder::~TreeBuilder() = default;

// Goes depth first, so a parent's node comes before those of its children. `source` is handed
// down, and a description with a base replaces it for itself and for what lies below.
void TreeBuilder::Build(const std::string& name, const Json& description, SceneObject* parent, std::string source) {
    SceneObject& object = SceneObject::Make(name, parent, true);
    if (description.contains("base")) source = description["base"];
    // Kept as an index, because building a child adds to `_nodes` and may move this node.
    const std::size_t node = _nodes.size();
    _nodes.push_back({&object, &description, source, {}});

    const Context context(*this, node);
    const Reader reader(description, context);
    const auto addComponent = [&](const std::string& key, const Reader& fields) {
        if (!fields.IsNull()) fields.Attempt([&] { AddComponent(node, key, fields); });
    };
    const auto addChild = [&](const std::string& childName, const Reader& child) {
        if (!child.IsNull()) Build(childName, child.Raw(), &object, source);
    };
    const auto readMember = [&](const std::string& key, const Reader& value) {
        if (key == "components") return value.ForEachMember(addComponent);
        if (key == "children") return value.ForEachMember(addChild);
        ReadProperty(object, key, value);
    };
    // The outer attempt covers a description whose members cannot be gone through, the inner one a
    // single member, so that a bad value costs no more than itself.
    reader.Attempt([&] {
        reader.ForEachMember([&](const std::string& key, const Reader& value) {
            if (!value.IsNull()) value.Attempt([&] { readMember(key, value); });
        });
    });
    // Done last, because the `name` member may have replaced the name that the object was made
    // with.
    _byName.emplace(object.Name(), &object);
}

void TreeBuilder::ReadProperty(SceneObject& object, const std::string& key, const Reader& value) {
    if (key == "base") return;
    if (key == "name") return ReadValue(value, object._name);
    if (key == "active") return ReadValue(value, object._activeSelf);
    if (key == "position") return ReadValue(value, object._localPosition);
    if (key == "rotation") return ReadValue(value, object._localRotation);
    if (key == "scale") return ReadValue(value, object._localScale);
    if (key == "layer") return object.SetLayer(ReadLayer(value));
    if (key != "tag") value.Fail("an object has no such property");
    if (std::ranges::count(ProjectSettings::Get().tags, value.Text()) == 0) value.Fail("no such tag");
    object._tag = value.Text();
}

void TreeBuilder::AddComponent(std::size_t node, const std::string& key, const Reader& fields) {
    // What follows `#` serves to tell keys apart, since the members of a JSON object need
    // different names: `Collider` and `Collider#2` both add a `Collider`.
    const TypeInfo* type = Types::Find(std::string_view(key).substr(0, key.find('#')));
    if (!type) fields.Fail("no such type of component");
    const std::optional<Reader> enabled = fields.Find("enabled");
    Component& component = *_nodes[node].object->Add(*type, {});
    // Listed before `enabled` is applied, so that a bad value there still leaves the component to
    // have its fields read.
    _nodes[node].components.emplace_back(key, &component);
    if (enabled) component.SetEnabled(enabled->Bool());
}

void TreeBuilder::ReadFields() {
    const auto forEachComponent = [this](const auto& step) {
        for (std::size_t node = 0; node < _nodes.size(); ++node) {
            const Context context(*this, node);
            for (const auto& [key, component] : _nodes[node].components) {
                const Reader fields(_nodes[node].description->at("components").at(key), context, key);
                fields.Attempt([&, target = component] { step(*target, fields); });
            }
        }
    };
    forEachComponent([](Component& component, const Reader& fields) {
        component.Type().Read(fields, static_cast<Object*>(&component), {"enabled"});
    });
    // A second pass, so that `OnFieldsRead` finds the fields of the other components read too,
    // whatever their order in the file.
    forEachComponent([](Component& component, const Reader&) {
        try {
            component.OnFieldsRead();
        } catch (const DeadReference& error) {
            throw ContentError(error.what());
        }
    });
}

// A path with no steps, or one that starts with `.` or `..`, is followed from `scope`. Otherwise
// the first step may name any object of the tree, and the nearest one from which the rest of the
// path can be followed is taken.
SceneObject* TreeBuilder::FindObject(SceneObject& scope, std::string_view path) const {
    const std::vector<std::string_view> steps = Split(path, '/');
    if (steps.empty() || steps[0] == "." || steps[0] == "..") return Follow(&scope, steps, 0);

    std::multimap<std::pair<int, int>, SceneObject*> matches;
    for (auto [named, end] = _byName.equal_range(steps[0]); named != end; ++named) {
        SceneObject* match = Follow(named->second, steps, 1);
        if (match) matches.emplace(Distance(scope, *named->second), match);
    }
    if (matches.empty()) return nullptr;
    // Equal distances are an error: from `car`, `left/wheel` and `right/wheel` are both at (0, 2).
    // From `left/axle` they are at (1, 1) and (2, 2), so the left one is taken.
    if (matches.count(matches.begin()->first) > 1) {
        throw ContentError(fmt::format("\"{}\" could be {} or {}", path, matches.begin()->second->Path(),
                                       std::next(matches.begin())->second->Path()));
    }
    return matches.begin()->second;
}

// `key` is the whole JSON key, with its `#2` if it has one. `object` must be one that `Build`
// made, as its node is taken for granted.
Component* TreeBuilder::FindComponent(const SceneObject& object, std::string_view key) const {
    for (const auto& [name, component] : std::ranges::find(_nodes, &object, &Node::object)->components) {
        if (name == key) return component;
    }
    return nullptr;
}

// Looks at names and opens no file, so the bases of those bases are not included.
void TreeBuilder::CollectBases(const Json& description, std::set<std::string>& files) {
    if (description.contains("base") && description["base"].is_string()) {
        files.insert(TemplateFile(description["base"].get<std::string>()));
    }
    if (!description.contains("children")) return;
    for (const Json& child : description["children"]) CollectBases(child, files);
}

} // namespace Engine
