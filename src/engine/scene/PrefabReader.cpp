/*
 * Reads prefab XML into a tree of templates, resolving variables, conditions, repeats and includes
 * on the way. A Reader handles one file: it settles the parameters first, then the root, then the
 * child elements in document order, each of which may add to or change what came before. An
 * include starts another Reader, which takes the parameters it knows out of the passed attributes;
 * what is left overrides the included root. Since every include is parsed into a tree of its own,
 * changing it here does not affect other uses of the file.
 */
#include "engine/scene/PrefabReader.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/XmlFile.h"
#include "engine/scene/NodeTemplate.h"

namespace {

// The outermost file has depth 0 and an include is refused at depth 24. Without the limit, files
// that include each other would recurse without end.
constexpr int kMaxIncludeDepth = 24;

// Taking a value also removes it from the list, so that what remains is what nobody has claimed
// yet. ReadNode relies on this to see which arguments an included file consumed.
std::optional<std::string> Extract(std::vector<Attribute>& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

// A later attribute replaces an earlier one of the same name together with its origin, so faults
// point to the place that set the final value.
void Merge(std::vector<Attribute>& into, std::vector<Attribute> attributes) {
    for (Attribute& attribute : attributes) {
        Extract(into, attribute.name);
        into.push_back(std::move(attribute));
    }
}

/// An override wins over what a component was given before, too.
void Override(NodeTemplate& node, std::vector<Attribute> attributes) {
    // Drops the components' own copies; the new value goes on the node, where its components can
    // read it.
    for (const Attribute& attribute : attributes) {
        for (ComponentTemplate& component : node.components) Extract(component.attributes, attribute.name);
    }
    Merge(node.attributes, std::move(attributes));
}

/// Reads one use of one file.
class Reader {
public:
    // The variables start as a copy of the globals. Parameters and loop variables change the copy,
    // and includes are given m_Globals, so a file's variables reach an included file only through
    // attributes.
    Reader(std::string_view path, const PrefabVariables& globals, int depth)
        : m_File(XmlFile::Load(path)),
          m_Name(path.substr(path.rfind('/') + 1)),
          m_Globals(globals),
          m_Variables(globals),
          m_Depth(depth) {}

    /// Takes the file's parameters out of `arguments`.
    std::shared_ptr<NodeTemplate> Read(std::vector<Attribute>& arguments) {
        const pugi::xml_node root = m_File.Root();
        for (const pugi::xml_node parameter : root.children("Param")) {
            const std::string name = parameter.attribute("name").value();
            const auto given = Extract(arguments, name);
            // A given argument was expanded by the file that passed it. A default is expanded here
            // and may refer to parameters declared above it.
            m_Variables[name] = given ? *given : Expand(parameter, parameter.attribute("value").value());
        }
        // Comes after the parameters, because the root's attributes may use them.
        std::vector<Attribute> attributes = AttributesOf(root);
        const std::string name = Extract(attributes, "name").value_or(m_Name);
        return ReadNode(root, name, std::move(attributes), &arguments);
    }

private:
    /// "name", "name*2", "name*2-30" or "name+1".
    std::string Evaluate(pugi::xml_node element, const std::string& expression) const {
        // The first operator ends the name, so a variable whose name contains one of these
        // characters cannot be reached.
        const size_t nameEnd = expression.find_first_of("*+-");
        const auto variable = m_Variables.find(expression.substr(0, nameEnd));
        if (variable == m_Variables.end()) m_File.Fail(element, fmt::format("unknown variable $({})", expression));
        // Without an operator the value is passed on as text and need not be a number.
        if (nameEnd == std::string::npos) return variable->second;

        const auto number = Strings::ParseDouble(variable->second);
        const char* rest = expression.c_str() + nameEnd;
        char* end = nullptr;
        double factor = 1;
        if (*rest == '*') {
            // Parsing stops at the sign of the offset. With w = 50, "w*2-30" gives the factor 2,
            // leaves "-30" as the offset and yields 70.
            factor = std::strtod(rest + 1, &end);
            rest = end;
        }
        const auto offset = *rest ? Strings::ParseDouble(rest) : 0.0;
        if (!number || !offset) m_File.Fail(element, fmt::format("cannot compute $({})", expression));
        return Strings::FromDouble(*number * factor + *offset);
    }

    std::string Expand(pugi::xml_node element, std::string text) const {
        for (size_t at = text.find("$("); at != std::string::npos; at = text.find("$(", at)) {
            const size_t end = text.find(')', at);
            if (end == std::string::npos) m_File.Fail(element, "$( is not closed");
            const std::string value = Evaluate(element, text.substr(at + 2, end - at - 2));
            text.replace(at, end - at + 1, value);
            // Goes on behind the inserted text, so a "$(" within a value is not expanded again and
            // the loop ends even if a value mentions its own name.
            at += value.size();
        }
        return text;
    }

    std::vector<Attribute> AttributesOf(pugi::xml_node element) const {
        const std::string origin = m_File.PlaceOf(element);
        std::vector<Attribute> attributes;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            attributes.push_back({attribute.name(), Expand(element, attribute.value()), origin});
        }
        return attributes;
    }

    std::string Require(pugi::xml_node element, std::vector<Attribute>& attributes, std::string_view name) const {
        const auto value = Extract(attributes, name);
        if (!value) m_File.Fail(element, fmt::format("<{}> needs {}=\"...\"", element.name(), name));
        return *value;
    }

    ComponentType::Factory FactoryOf(pugi::xml_node element) const {
        const ComponentType::Factory factory = ComponentType::Find(element.name());
        if (!factory) m_File.Fail(element, fmt::format("<{}> is not a component, or lacks a name", element.name()));
        return factory;
    }

    /// A file's root passes `inherited` on, so that whoever uses the file can set the parameters of its base too.
    std::shared_ptr<NodeTemplate> ReadNode(pugi::xml_node element, std::string name, std::vector<Attribute> attributes,
                                           std::vector<Attribute>* inherited = nullptr) {
        const std::string_view tag = element.name();
        auto node = std::make_shared<NodeTemplate>();
        // Three kinds of tag: an include, a plain "Node", or a component's name, which makes a
        // node holding that component. A dotted tag is a short include: "Ui.Button" reads
        // "Prefabs/Ui/Button".
        if (tag == "Prefab" || Strings::Contains(tag, ".")) {
            const std::string source =
                tag == "Prefab" ? Require(element, attributes, "src") : "Prefabs/" + Strings::Replace(tag, ".", "/");
            if (m_Depth >= kMaxIncludeDepth) m_File.Fail(element, source + " includes itself");
            // Checked here so that the failure names the element that asked for the file.
            if (!Resources::Locate(source, ".xml")) m_File.Fail(element, "there is no prefab " + source);
            // The user's arguments replace what this root itself passes to its base.
            if (inherited) Merge(attributes, *inherited);
            node = Reader(source, m_Globals, m_Depth + 1).Read(attributes);
            if (inherited) {
                // Arguments that the base took as parameters are gone from `attributes`. They are
                // removed from the caller's list too, or the caller would put them on the node as
                // ordinary attributes.
                std::erase_if(*inherited, [&](const Attribute& argument) {
                    return std::ranges::find(attributes, argument.name, &Attribute::name) == attributes.end();
                });
            }
        } else if (tag != "Node") {
            node->components.push_back({FactoryOf(element)});
        }
        node->name = std::move(name);
        node->origin = m_File.PlaceOf(element);
        // Must precede ReadChildren: Override strips same-named attributes from the components,
        // which would undo what component elements inside this one set.
        Override(*node, std::move(attributes));
        ReadChildren(element, *node);
        return node;
    }

    void ReadChildren(pugi::xml_node parent, NodeTemplate& node) {
        for (const pugi::xml_node element : parent.children()) {
            const std::string_view tag = element.name();
            if (element.type() != pugi::node_element || tag == "Param") continue;
            // Decided before the other attributes are expanded, so a skipped element may mention
            // variables that do not exist. An empty value or "false" skips it; other text, even
            // "0", keeps it.
            if (const pugi::xml_attribute condition = element.attribute("if")) {
                const std::string value = Expand(element, condition.value());
                if (value.empty() || value == "false") continue;
            }
            std::vector<Attribute> attributes = AttributesOf(element);
            Extract(attributes, "if");
            if (tag == "Repeat") {
                Repeat(element, std::move(attributes), node);
            } else if (tag == "Set" || tag == "Remove") {
                Change(element, std::move(attributes), node);
            } else if (auto name = Extract(attributes, "name")) {
                const auto index = Extract(attributes, "index");
                node.children.push_back(ReadNode(element, std::move(*name), std::move(attributes)));
                if (index) MoveChild(node, node.children.size() - 1, *index);
            } else {
                AddComponent(element, std::move(attributes), node);
            }
        }
    }

    void AddComponent(pugi::xml_node element, std::vector<Attribute> attributes, NodeTemplate& node) const {
        const ComponentType::Factory factory = FactoryOf(element);
        if (element.first_child())
            m_File.Fail(element, fmt::format("<{}> has children, so it needs a name", element.name()));
        // A second element for the same component type changes the component already there, which
        // lets the user of an included prefab adjust its components.
        const auto existing = std::ranges::find(node.components, factory, &ComponentTemplate::factory);
        if (existing == node.components.end()) return node.components.push_back({factory, std::move(attributes)});
        for (const Attribute& attribute : attributes) {
            // What the node's element gave this component is replaced, not left unread.
            const auto old = std::ranges::find(node.attributes, attribute.name, &Attribute::name);
            if (old != node.attributes.end()) old->used = true;
        }
        Merge(existing->attributes, std::move(attributes));
    }

    void Repeat(pugi::xml_node element, std::vector<Attribute> attributes, NodeTemplate& node) {
        Properties properties(attributes, attributes);
        std::string variable = "i";
        std::vector<std::string> values;
        int from = 0;
        int count = 0;
        properties.Read("var", variable);
        properties.Read("values", values);
        properties.Read("from", from);
        properties.Read("count", count);
        // Counted values follow the listed ones: from 3 with count 2 appends "3" and "4".
        for (int i = 0; i < count; ++i) values.push_back(std::to_string(from + i));

        // Restored after the loop, so the loop variable ends with it and an inner loop using the
        // same name gives the outer value back.
        const PrefabVariables outer = m_Variables;
        for (const std::string& value : values) {
            m_Variables[variable] = value;
            // The results go straight into `node`, so a repeat adds no level to the tree.
            // Conditions inside are evaluated anew for each value.
            ReadChildren(element, node);
        }
        m_Variables = outer;
    }

    void Change(pugi::xml_node element, std::vector<Attribute> attributes, NodeTemplate& node) {
        const std::string path = Require(element, attributes, "path");
        NodeTemplate* parent = nullptr;
        NodeTemplate* target = &node;
        size_t position = 0;
        // Follows the first child of each name, among those read so far, so the element must come
        // after what it changes. An empty path leaves `target` at the node itself, with no parent.
        for (const std::string& name : Strings::Split(path, '/')) {
            if (name.empty()) continue;
            const auto found = std::ranges::find(target->children, name, &NodeTemplate::name);
            if (found == target->children.end()) m_File.Fail(element, fmt::format("there is no node \"{}\"", path));
            position = found - target->children.begin();
            parent = std::exchange(target, found->get());
        }
        if (std::string_view(element.name()) == "Remove") {
            if (!parent) m_File.Fail(element, "a node cannot remove itself");
            parent->children.erase(parent->children.begin() + position);
            return;
        }
        if (auto name = Extract(attributes, "name")) target->name = std::move(*name);
        // Moving shifts the owning pointer within the list while the template stays where it is,
        // so `target` remains valid. The index is ignored when the target is the node itself.
        if (const auto index = Extract(attributes, "index"); index && parent) MoveChild(*parent, position, *index);
        Override(*target, std::move(attributes));
        ReadChildren(element, *target);
    }

    static void MoveChild(NodeTemplate& parent, size_t from, std::string_view index) {
        auto& children = parent.children;
        std::shared_ptr<NodeTemplate> child = std::move(children[from]);
        children.erase(children.begin() + from);
        // Clamped to the count after removal, and an unreadable index counts as 0. Of four
        // children, the last one moved to 1 becomes the second; an index of 9 puts it at the end.
        const int to = std::clamp(Strings::ParseInt(index).value_or(0), 0, static_cast<int>(children.size()));
        children.insert(children.begin() + to, std::move(child));
    }

    const XmlFile& m_File;
    std::string m_Name;
    const PrefabVariables& m_Globals;
    PrefabVariables m_Variables;
    int m_Depth;
};

}  // namespace

std::shared_ptr<NodeTemplate> ReadPrefab(std::string_view path, const PrefabVariables& globals) {
    // The outermost file has no user to pass arguments, so its parameters take their defaults.
    std::vector<Attribute> noArguments;
    return Reader(path, globals, 0).Read(noArguments);
}
