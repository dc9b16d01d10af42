/*
 * Checks the rules that span several classes, and gives every class its id. Both circle checks
 * hand FindCircle a list of names and a function that finds the neighbours of a name; the first
 * failure is thrown as a SchemaError. The names of bases and field classes must already be known
 * to exist, because the lookups here are dereferenced without a test.
 */
#include "codegen/schema_checks.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace codegen {

namespace {

// Depth-first search for a circle in a graph of named nodes; returns it as
// "A -> B -> A", or an empty text when there is none.
std::string FindCircle(const std::vector<std::string>& nodes,
                       const std::function<std::vector<std::string>(const std::string&)>& edges) {
    // New comes first so that a node not yet in the map starts out as New. Open means that the
    // node is on the current path, Done that nothing reachable from it leads to a circle.
    enum class Mark { New, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string circle;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        Mark& mark = marks[node];
        if (mark == Mark::Done) return false;
        if (mark == Mark::Open) {
            // The path may have a lead-in that is not part of the circle. With X -> A -> B -> A
            // the path is X, A, B when A is met again, so the text starts at A and reads "A -> B
            // -> A".
            const auto start = std::find(path.begin(), path.end(), node);
            for (auto it = start; it != path.end(); ++it) circle += *it + " -> ";
            circle += node;
            return true;
        }
        mark = Mark::Open;
        path.push_back(node);
        for (const std::string& next : edges(node)) {
            if (visit(next)) return true;
        }
        path.pop_back();
        marks[node] = Mark::Done;
        return false;
    };
    // Every node is tried as a start because the graph may fall into separate parts; nodes marked
    // Done return at once.
    for (const std::string& node : nodes) {
        if (visit(node)) return circle;
    }
    return {};
}

void CheckClassCircles(const Schema& schema) {
    std::vector<std::string> names;
    for (const ClassDef& cls : schema.classes) names.push_back(cls.name);
    const std::string circle = FindCircle(names, [&](const std::string& name) {
        // A class with a field of its own type is a circle of one, reported as "A -> A".
        return schema.Dependencies(*schema.FindClass(name));
    });
    if (!circle.empty()) {
        throw SchemaError("classes that need each other to be defined first: " + circle);
    }
}

void CheckFileCircles(const Schema& schema) {
    std::vector<std::string> names;
    for (const FileDef& file : schema.files) names.push_back(file.name);
    const std::string circle = FindCircle(names, [&](const std::string& file_name) {
        std::vector<std::string> included;
        for (const ClassDef& cls : schema.classes) {
            if (cls.file != file_name) continue;
            for (const std::string& dependency : schema.Dependencies(cls)) {
                const std::string& other = schema.FindClass(dependency)->file;
                // Needs within one file are no includes and would look like a circle. Two files
                // can form a circle when their classes do not: one class in a needs one in b,
                // while another in b needs another in a.
                if (other != file_name) included.push_back(other);
            }
        }
        return included;
    });
    if (!circle.empty()) throw SchemaError("files that would include each other: " + circle);
}

void CheckInheritedNames(const Schema& schema) {
    for (const ClassDef& cls : schema.classes) {
        // The walk goes up to the root, so a name is also compared with the fields of distant
        // bases.
        for (const ClassDef* base = schema.FindClass(cls.base); base;
             base = schema.FindClass(base->base)) {
            for (const FieldDef& field : cls.fields) {
                const bool repeated = std::any_of(
                    base->fields.begin(), base->fields.end(),
                    [&](const FieldDef& inherited) { return inherited.name == field.name; });
                if (repeated) {
                    throw SchemaError(cls.name + "." + field.name + ": the base " + base->name +
                                      " already has a field of that name");
                }
            }
        }
    }
}

}  // namespace

void CheckClassGraph(const Schema& schema) {
    // This check has to come first: CheckInheritedNames follows the bases until there are none,
    // which would not end on a circle.
    CheckClassCircles(schema);
    CheckFileCircles(schema);
    CheckInheritedNames(schema);
}

void AssignClassIds(Schema& schema) {
    std::map<uint32_t, std::string> owners;
    for (ClassDef& cls : schema.classes) {
        cls.class_id = ClassIdOf(cls.name);
        if (cls.class_id == 0) {
            throw SchemaError("class " + cls.name +
                              ": its class id is 0, which stands for no class");
        }
        const auto [it, inserted] = owners.emplace(cls.class_id, cls.name);
        // The insertion keeps an existing entry, so the iterator points to the earlier class with
        // this id and the message can name both.
        if (!inserted) {
            throw SchemaError("classes " + it->second + " and " + cls.name +
                              " have the same class id " + std::to_string(cls.class_id));
        }
    }
}

}  // namespace codegen
