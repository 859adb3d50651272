// A loaded scene: its name, build index and the objects that belong to it.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
public:
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    /// Dormant scenes hold templates (prefabs): their objects never run and lookups skip them.
    bool isDormant() const { return dormant_; }
    int handle() const { return handle_; }
    /// Root objects in order.
    std::vector<GameObject*> rootObjects() const;

private:
    friend class World;
    std::string name_;
    std::string path_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = true;
    bool dormant_ = false;
    World* world_ = nullptr;
};

}  // namespace engine
