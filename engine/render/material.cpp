/*
 * Keeps a material's shader, named properties, keywords and queue, and converts them to and from
 * JSON. Property getters rest on read(), which warns and returns null for a missing name or a
 * wrong kind; property setters rest on write(), which creates or retypes the slot. The int and
 * colour accessors are conversions over the float and vector ones. load() fills a new material
 * through the same setters, stops at the first bad entry with `error` set and a null result, and
 * leaves settings the document omits at their defaults.
 */
#include "engine/render/material.hpp"

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

const char* kindName(Material::PropertyKind kind) {
    switch (kind) {
        case Material::PropertyKind::Number: return "number";
        case Material::PropertyKind::Vector: return "colour or vector";
        case Material::PropertyKind::Texture: return "texture";
    }
    return "property";
}

// Accepts exactly two numbers and leaves `out` untouched otherwise.
bool readVector2(const Json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = Vector2(v[0].get<float>(), v[1].get<float>());
    return true;
}

}  // namespace

Material::Material() : Asset("Material") {}
Material::Material(std::string name) : Asset(std::move(name)) {}
// The base is initialised before the body moves `shader` away, so its name can still be read here.
Material::Material(std::shared_ptr<Shader> shader) : Asset(shader ? shader->name() : "Material") {
    shader_ = std::move(shader);
}

std::shared_ptr<Material> Material::instantiate() const {
    auto copy = std::make_shared<Material>(name() + " (Instance)");
    // The shader is set separately because copyPropertiesFrom() leaves it alone. Textures are
    // shared with the original, since only their pointers are copied.
    copy->shader_ = shader_;
    copy->copyPropertiesFrom(*this);
    return copy;
}

void Material::copyPropertiesFrom(const Material& other) {
    // Replaces the whole map, so properties that only this material had are gone afterwards.
    properties_ = other.properties_;
    keywords_ = other.keywords_;
    renderQueue_ = other.renderQueue_;
}

void Material::setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

const std::string& Material::shaderName() const {
    // The result is a reference, so the case without a shader needs a string that outlives the
    // call.
    static const std::string kNone;
    return shader_ ? shader_->name() : kNone;
}

bool Material::hasProperty(std::string_view name) const { return properties_.find(name) != properties_.end(); }

// The pointer leads into the map and must not be kept across copyPropertiesFrom(), which replaces
// the entries. Callers turn null into their own fallback value.
const Material::Property* Material::read(std::string_view name, PropertyKind kind) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) {
        // `this->` is needed because the parameter hides the name() method.
        log::warning("Material '" + this->name() + "' doesn't have a property '" + std::string(name) + "'");
        return nullptr;
    }
    if (it->second.kind != kind) {
        log::warning("Material '" + this->name() + "' property '" + std::string(name) + "' is not a " +
                     kindName(kind));
        return nullptr;
    }
    return &it->second;
}

Material::Property& Material::write(std::string_view name, PropertyKind kind) {
    auto it = properties_.find(name);
    if (it == properties_.end()) it = properties_.emplace(std::string(name), Property{}).first;
    if (it->second.kind != kind) {
        // A change of kind resets the whole slot: setFloat() on a texture property drops its
        // texture, offset and scale. With the same kind the other members survive, so
        // setTextureOffset() keeps the texture.
        it->second = Property{};
        it->second.kind = kind;
    }
    return it->second;
}

float Material::getFloat(std::string_view name) const {
    const Property* p = read(name, PropertyKind::Number);
    return p ? p->number : 0.0f;
}

void Material::setFloat(std::string_view name, float value) { write(name, PropertyKind::Number).number = value; }

// The cast truncates toward zero: 2.9 reads as 2 and -2.9 as -2.
int Material::getInt(std::string_view name) const { return static_cast<int>(getFloat(name)); }

void Material::setInt(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }

Color Material::getColor(std::string_view name) const { return Color::fromVector4(getVector(name)); }

void Material::setColor(std::string_view name, const Color& value) { setVector(name, value.toVector4()); }

Vector4 Material::getVector(std::string_view name) const {
    const Property* p = read(name, PropertyKind::Vector);
    return p ? p->vector : Vector4::zero();
}

void Material::setVector(std::string_view name, const Vector4& value) { write(name, PropertyKind::Vector).vector = value; }

std::shared_ptr<Texture> Material::getTexture(std::string_view name) const {
    const Property* p = read(name, PropertyKind::Texture);
    // Null can also be a stored value; only a missing property or a wrong kind logs a warning.
    return p ? p->texture : nullptr;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    write(name, PropertyKind::Texture).texture = std::move(texture);
}

Vector2 Material::getTextureOffset(std::string_view name) const {
    const Property* p = read(name, PropertyKind::Texture);
    return p ? p->offset : Vector2::zero();
}

void Material::setTextureOffset(std::string_view name, const Vector2& offset) {
    write(name, PropertyKind::Texture).offset = offset;
}

Vector2 Material::getTextureScale(std::string_view name) const {
    const Property* p = read(name, PropertyKind::Texture);
    // The fallback is the neutral scale (1, 1), not zero as in the other getters.
    return p ? p->scale : Vector2::one();
}

void Material::setTextureScale(std::string_view name, const Vector2& scale) {
    write(name, PropertyKind::Texture).scale = scale;
}

std::vector<std::string> Material::propertyNames() const {
    std::vector<std::string> out;
    for (const auto& [name, p] : properties_) out.push_back(name);
    return out;
}

void Material::enableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }

void Material::disableKeyword(std::string_view keyword) {
    // Looks the keyword up by view and erases by iterator, which needs no temporary string; an
    // absent keyword is ignored.
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

bool Material::isKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

std::vector<std::string> Material::shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

int Material::renderQueue() const {
    // Zero counts as a queue of its own; any negative value falls through. With -1 and a shader
    // queue of 3000 the result is 3000.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue : 2000;
}

Json Material::toJson() const {
    Json j = Json::object();
    j["name"] = name();
    j["shader"] = shaderName();
    // Writes the effective queue, so a material without its own shows the one it falls back to.
    j["renderQueue"] = renderQueue();
    j["keywords"] = shaderKeywords();
    Json props = Json::object();
    for (const auto& [key, p] : properties_) {
        switch (p.kind) {
            case PropertyKind::Number: props[key] = p.number; break;
            case PropertyKind::Vector: props[key] = {p.vector.x, p.vector.y, p.vector.z, p.vector.w}; break;
            case PropertyKind::Texture: {
                Json t = Json::object();
                // The asset path identifies the texture when there is one, else its name; an empty
                // slot is written as null.
                t["texture"] = p.texture ? Json(p.texture->assetPath().empty() ? p.texture->name() : p.texture->assetPath())
                                         : Json(nullptr);
                t["offset"] = {p.offset.x, p.offset.y};
                t["scale"] = {p.scale.x, p.scale.y};
                props[key] = t;
                break;
            }
        }
    }
    j["properties"] = props;
    return j;
}

std::shared_ptr<Asset> Material::load(const Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a material is a JSON object";
        return nullptr;
    }
    auto m = std::make_shared<Material>(document.value("name", std::string("Material")));
    if (document.contains("shader")) {
        const Json& s = document["shader"];
        // An explicit null passes and leaves the material without a shader, as a missing key does.
        if (s.is_string()) {
            m->setShader(Shader::find(s.get<std::string>()));
        } else if (!s.is_null()) {
            error = "\"shader\" must be a shader name";
            return nullptr;
        }
    }
    if (document.contains("renderQueue")) {
        if (!document["renderQueue"].is_number_integer()) {
            error = "\"renderQueue\" must be an integer";
            return nullptr;
        }
        // A negative number is accepted and keeps the material on its shader's queue.
        m->setRenderQueue(document["renderQueue"].get<int>());
    }
    if (document.contains("keywords")) {
        const Json& k = document["keywords"];
        if (!k.is_array()) {
            error = "\"keywords\" must be a list of names";
            return nullptr;
        }
        for (const Json& name : k) {
            if (!name.is_string()) {
                error = "\"keywords\" must be a list of names";
                return nullptr;
            }
            m->enableKeyword(name.get<std::string>());
        }
    }
    if (!document.contains("properties")) return m;
    const Json& props = document["properties"];
    if (!props.is_object()) {
        error = "\"properties\" must be an object";
        return nullptr;
    }
    for (auto it = props.begin(); it != props.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        // The JSON type picks the property kind, and the order matters: a string is tried as a
        // colour first and reaches the texture branch only when that fails.
        Color c;
        if (v.is_number()) {
            m->setFloat(key, v.get<float>());
        } else if (v.is_boolean()) {
            // Booleans share the number slot as 1 or 0.
            m->setFloat(key, v.get<bool>() ? 1.0f : 0.0f);
        } else if (v.is_string() && Color::tryParseHtml(v.get<std::string>(), c)) {
            m->setColor(key, c);
        } else if (v.is_array()) {
            if (v.size() < 2 || v.size() > 4) {
                error = "property " + key + ": a vector has 2 to 4 numbers";
                return nullptr;
            }
            // Missing components are 0, except w for three numbers: [1, 0.5, 0] becomes (1, 0.5,
            // 0, 1), while [2, 3] becomes (2, 3, 0, 0).
            float f[4] = {0.0f, 0.0f, 0.0f, v.size() == 3 ? 1.0f : 0.0f};
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) {
                    error = "property " + key + ": a vector has only numbers";
                    return nullptr;
                }
                f[i] = v[i].get<float>();
            }
            m->setVector(key, Vector4(f[0], f[1], f[2], f[3]));
        } else if (v.is_null() || v.is_string() || v.is_object()) {
            // toJson() writes an empty texture slot this way, so it is taken as no texture and
            // never reaches textureFromJson().
            const bool noTexture = v.is_object() && v.contains("texture") && v["texture"].is_null();
            std::string why;
            auto texture = noTexture ? nullptr : detail::textureFromJson(v, why);
            // A null texture can be valid, so failure is told by `why` and not by the pointer.
            if (!why.empty()) {
                error = "property " + key + ": " + why;
                return nullptr;
            }
            // Stored even when null, so hasProperty() is true and the slot can carry an offset and
            // scale.
            m->setTexture(key, texture);
            Vector2 offset, scale;
            if (v.is_object() && v.contains("offset")) {
                if (!readVector2(v["offset"], offset)) {
                    error = "property " + key + ": \"offset\" must be [x, y]";
                    return nullptr;
                }
                m->setTextureOffset(key, offset);
            }
            // Without this key nothing is written, and a new slot keeps its default scale of (1,
            // 1).
            if (v.is_object() && v.contains("scale")) {
                if (!readVector2(v["scale"], scale)) {
                    error = "property " + key + ": \"scale\" must be [x, y]";
                    return nullptr;
                }
                m->setTextureScale(key, scale);
            }
        }
    }
    return m;
}

}  // namespace engine
