#pragma once

#include <map>
#include <set>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Turns the JSON of a scene or template into a template tree. Faults are logged with file and path.
class TreeBuilder {
public:
    /// Makes the objects and components, with their fields still unread. Throws `ContentError` for a bad base.
    TreeBuilder(std::string file, const Json& description);
    ~TreeBuilder();

    SceneObject& Root() const { return *_nodes.front().object; }
    void ReadFields();

    /// The files of the templates that `description` and its children name as their base.
    static void CollectBases(const Json& description, std::set<std::string>& files);

private:
    class Context;

    struct Node {
        SceneObject* object;
        const Json* description;
        std::string source; ///< The nearest base that the object came from, if any.
        std::vector<std::pair<std::string, Component*>> components;
    };

    void Build(const std::string& name, const Json& description, SceneObject* parent, std::string source);
    static void ReadProperty(SceneObject& object, const std::string& key, const Reader& value);
    void AddComponent(std::size_t node, const std::string& key, const Reader& fields);
    SceneObject* FindObject(SceneObject& scope, std::string_view path) const;
    Component* FindComponent(const SceneObject& object, std::string_view key) const;

    std::string _file;
    std::unique_ptr<Json> _expanded;
    std::vector<Node> _nodes;
    std::multimap<std::string, SceneObject*, std::less<>> _byName;
};

/// "templates/parts/wheel.json" for "parts/wheel".
std::string TemplateFile(std::string_view name);

} // namespace Engine
