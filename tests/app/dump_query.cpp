// Reads a state dump once for the runner's end-to-end tests (runner_test.cmake), which would take
// minutes to walk a level's dump with CMake's own JSON reader.
//
//   dump_query DUMP scene|frame          the member's value
//   dump_query DUMP missing SCENE_FILE   the names of the scene file's objects (children included)
//                                        that no object of the dump has, one a line
//   dump_query TRACE trace               one line per trace line: its "event", then for a step its
//                                        number, "ok" or "failed" and the reason, for a scene load
//                                        the scene and path, for the end the status; exit 1 at a
//                                        line without "event", "time" and "frame"
//
// Exit status 0 with the answer on standard output; 2 for bad arguments or an unreadable file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

bool readJson(const std::string& path, json& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "dump_query: cannot open " << path << "\n";
        return false;
    }
    out = json::parse(in, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        std::cerr << "dump_query: " << path << " is not a JSON object\n";
        return false;
    }
    return true;
}

// Every "name" of an object list and of its objects' "children", in file order.
void sceneNames(const json& objects, std::vector<std::string>& out) {
    if (!objects.is_array()) return;
    for (const json& object : objects) {
        if (!object.is_object()) continue;
        if (auto name = object.find("name"); name != object.end() && name->is_string()) out.push_back(*name);
        if (auto children = object.find("children"); children != object.end()) sceneNames(*children, out);
    }
}

int traceLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "dump_query: cannot open " << path << "\n";
        return 2;
    }
    // the caller splits the answer at line ends and ';' into a CMake list, in which brackets group
    auto text = [](const json& value) {
        std::string s = value.is_string() ? value.get<std::string>() : value.dump();
        for (char& c : s) {
            if (c == ';' || c == '\n') c = ',';
            if (c == '[') c = '(';
            if (c == ']') c = ')';
        }
        return s;
    };
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const json event = json::parse(line, nullptr, false);
        if (!event.is_object() || !event.contains("event") || !event.contains("time") || !event.contains("frame")) {
            std::cerr << "dump_query: a trace line without event, time and frame: " << line << "\n";
            return 1;
        }
        std::string out = text(event["event"]);
        if (out == "step") {
            out += " " + text(event.value("step", json())) + (event.value("ok", false) ? " ok" : " failed");
            if (event.contains("reason")) out += " " + text(event["reason"]);
        } else if (out == "sceneLoaded") {
            out += " " + text(event.value("scene", json())) + " " + text(event.value("path", json()));
        } else if (out == "end") {
            out += " " + text(event.value("status", json()));
        }
        std::cout << out << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: dump_query DUMP scene|frame | dump_query DUMP missing SCENE_FILE | dump_query TRACE trace\n";
        return 2;
    }
    if (std::string(argv[2]) == "trace" && argc == 3) return traceLines(argv[1]);
    json dump;
    if (!readJson(argv[1], dump)) return 2;
    const std::string query = argv[2];
    if ((query == "scene" || query == "frame") && argc == 3) {
        auto value = dump.find(query);
        if (value == dump.end()) {
            std::cerr << "dump_query: the dump has no \"" << query << "\"\n";
            return 2;
        }
        std::cout << (value->is_string() ? value->get<std::string>() : value->dump()) << "\n";
        return 0;
    }
    if (query == "missing" && argc == 4) {
        json scene;
        if (!readJson(argv[3], scene)) return 2;
        std::set<std::string> dumped;
        if (auto objects = dump.find("objects"); objects != dump.end() && objects->is_array()) {
            for (const json& object : *objects) {
                if (object.is_object() && object.contains("name") && object["name"].is_string()) dumped.insert(object["name"]);
            }
        }
        std::vector<std::string> expected;
        if (auto objects = scene.find("objects"); objects != scene.end()) sceneNames(*objects, expected);
        for (const std::string& name : expected) {
            if (!dumped.count(name)) std::cout << name << "\n";
        }
        return 0;
    }
    std::cerr << "dump_query: unknown query '" << query << "'\n";
    return 2;
}
