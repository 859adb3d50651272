/*
 * Builds a JSON tree from the running world and writes it as indented text. stateDump starts from
 * dumpHeader, adds an entry per object through objectMembers, componentDump and fieldDump, then
 * appends the sections registered with addStateDumpSection; writeStateDump renders the result with
 * writeReadable. The section list is the state that lives between calls. Floats are shortened
 * where each part is built, so a part read alone has the same values as in the full dump.
 */
#include "engine/scene/state_dump.hpp"

#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"

namespace engine {
namespace {

// The list is built on the first call, so a section can be added during static initialisation
// whatever the order of the source files.
std::vector<std::pair<std::string, std::function<Json(World&)>>>& sections() {
    static std::vector<std::pair<std::string, std::function<Json(World&)>>> list;
    return list;
}

/// Fields hold 32-bit floats; written through double they read 0.10000000149011612. A value that is
/// exactly a float is written as the shortest decimal that reads back to that float.
void shortenFloats(Json& j) {
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (!std::isfinite(d)) return;
        const float f = static_cast<float>(d);
        // 0.10000000149011612 survives the trip through float and becomes 0.1; a true double 0.1
        // changes on the way and is left alone.
        if (static_cast<double>(f) != d) return;
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
        if (ec != std::errc()) return;
        // The text is read back as a double, not a float: the double nearest to 0.1 prints as 0.1,
        // while the float would widen to the long form again.
        double shortest = 0.0;
        auto [pend, pec] = std::from_chars(buf, end, shortest);
        if (pec == std::errc() && pend == end) j = shortest;
        return;
    }
    if (j.is_array() || j.is_object()) {
        for (Json& e : j) shortenFloats(e);
    }
}

Json vectorJson(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }

// True for an empty array as well, which writeReadable then prints as [].
bool isFlat(const Json& j) {
    for (const Json& e : j) {
        if (e.is_structured()) return false;
    }
    return true;
}

/// Indented like dumpJson, but arrays of plain values (vectors, colours, small lists) on one line.
void writeReadable(const Json& j, int depth, std::string& out) {
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // and lose the whole dump over one bad name.
    const auto scalar = [](const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); };
    // At depth 0 members are indented by 2 spaces and the closing bracket by 0; at depth 1 by 4
    // and 2.
    const std::string pad(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const std::string closePad(static_cast<std::size_t>(depth) * 2, ' ');
    if (j.is_object()) {
        if (j.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!first) out += ",\n";
            first = false;
            // The key goes through Json to get its quotes and escapes.
            out += pad + scalar(Json(it.key())) + ": ";
            writeReadable(it.value(), depth + 1, out);
        }
        out += "\n" + closePad + "}";
    } else if (j.is_array()) {
        if (isFlat(j)) {
            out += "[";
            for (std::size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + scalar(j[i]);
            out += "]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (i) out += ",\n";
            out += pad;
            writeReadable(j[i], depth + 1, out);
        }
        out += "\n" + closePad + "]";
    } else {
        out += scalar(j);
    }
}

}  // namespace

Json dumpHeader(World& world) {
    Json header = Json::object();
    header["scene"] = world.activeScene().name();
    // Narrowing first guarantees that the value passes the exact-float test in shortenFloats,
    // whichever type the clock keeps.
    header["time"] = static_cast<float>(world.timeState().time);
    header["frame"] = world.timeState().frameCount;
    shortenFloats(header);
    return header;
}

Json objectMembers(const GameObject& g) {
    Json o = Json::object();
    o["name"] = g.name();
    o["path"] = g.transform().path();
    o["active"] = g.activeSelf();
    o["tag"] = g.tag();
    o["layer"] = g.layer();
    o["position"] = vectorJson(g.transform().position());
    o["eulerAngles"] = vectorJson(g.transform().eulerAngles());
    shortenFloats(o);
    return o;
}

Json fieldDump(const Component& c, const FieldInfo& field) {
    PathReferenceWriter writer;
    // What the getter throws passes through to the caller; componentDump turns it into a null.
    Json value = field.get(c.type().self(&c), writer);
    shortenFloats(value);
    return value;
}

Json componentDump(const Component& c) {
    const TypeDescriptor& type = c.type();
    Json entry = Json::object();
    entry["type"] = type.name();
    const auto* b = dynamic_cast<const Behaviour*>(&c);
    // A component that is not a Behaviour has no flag to read and is reported as enabled.
    entry["enabled"] = b ? b->enabled() : true;
    Json fields = Json::object();
    for (const FieldInfo& f : type.fields()) {
        // The try sits inside the loop, so one unreadable field becomes null with an error line
        // and the remaining fields are still dumped.
        try {
            fields[f.name] = fieldDump(c, f);
        } catch (const std::exception& e) {
            fields[f.name] = nullptr;
            log::error("State dump: field " + type.name() + "." + f.name + " of '" + c.gameObject().name() +
                       "' could not be read: " + e.what());
        }
    }
    entry["fields"] = std::move(fields);
    return entry;
}

Json stateDump(World& world) {
    Json dump = dumpHeader(world);
    Json objects = Json::array();
    for (const auto& owned : world.objects()) {
        const GameObject& g = *owned;
        if (g.scene().isDormant()) continue;
        Json o = objectMembers(g);
        Json components = Json::array();
        for (const auto& c : g.components()) components.push_back(componentDump(*c));
        o["components"] = std::move(components);
        objects.push_back(std::move(o));
    }
    dump["objects"] = std::move(objects);
    // Writers run while the list is being walked, so they must not add sections. Names share the
    // top level with "scene", "time", "frame" and "objects"; a section using one of those would
    // replace it.
    for (const auto& [name, write] : sections()) {
        Json section = write(world);
        // empty() is false for plain numbers, strings and booleans, so a section whose value is 0
        // or false is still written.
        if (section.is_null() || section.empty()) continue;
        shortenFloats(section);
        dump[name] = std::move(section);
    }
    return dump;
}

void addStateDumpSection(std::string name, std::function<Json(World&)> write) {
    for (auto& entry : sections()) {
        if (entry.first == name) {
            entry.second = std::move(write);
            return;
        }
    }
    sections().emplace_back(std::move(name), std::move(write));
}

bool writeStateDump(World& world, const std::string& file, std::string* error) {
    // The reason goes either to the caller's string or to the log, not to both.
    auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        else log::error("State dump: " + reason);
        return false;
    };
    const std::string folder = std::filesystem::path(file).parent_path().string();
    std::string why;
    // A bare file name has no parent folder, so nothing is created for it; "out/a.json" creates
    // "out".
    if (!folder.empty() && !files::createDirectory(folder, &why)) return fail("cannot create the folder of '" + file + "': " + why);
    std::string text;
    // The whole text is built in memory before the file is touched, so an exception from a section
    // writer leaves an existing file as it was.
    writeReadable(stateDump(world), 0, text);
    text += "\n";
    if (!files::writeText(file, text, &why)) return fail("cannot write '" + file + "': " + why);
    return true;
}

}  // namespace engine
