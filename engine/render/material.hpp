// Material assets: a shader name, named shader properties and keywords, as the renderer would read them.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector4.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

namespace engine {

/// Numbers (floats and ints share one slot, as on the platform), colours and vectors (one slot: a
/// colour is a vector read as r, g, b, a) and textures with their offset and scale.
class Material : public Asset {
public:
    enum class PropertyKind { Number, Vector, Texture };

    Material();
    explicit Material(std::string name);
    explicit Material(std::shared_ptr<Shader> shader);

    /// A copy with every property and keyword, named "<name> (Instance)": what a renderer hands out
    /// so that changing it leaves the shared material untouched.
    std::shared_ptr<Material> instantiate() const;
    /// Takes every property, keyword and the render queue of another material (the shader stays).
    void copyPropertiesFrom(const Material& other);

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void setShader(std::shared_ptr<Shader> shader);
    /// Empty when the material has no shader.
    const std::string& shaderName() const;
    void setShaderName(std::string_view name) { setShader(Shader::find(name)); }

    bool hasProperty(std::string_view name) const;
    /// Reads of a property that does not exist, or of another kind, give the zero value with a
    /// warning line naming the material (a content fault).
    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    int getInt(std::string_view name) const;
    void setInt(std::string_view name, int value);
    Color getColor(std::string_view name) const;
    void setColor(std::string_view name, const Color& value);
    Vector4 getVector(std::string_view name) const;
    void setVector(std::string_view name, const Vector4& value);
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
    Vector2 getTextureOffset(std::string_view name) const;
    void setTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 getTextureScale(std::string_view name) const;
    void setTextureScale(std::string_view name, const Vector2& scale);
    /// Names in sorted order.
    std::vector<std::string> propertyNames() const;

    /// "_Color".
    Color color() const { return getColor(kColor); }
    void setColor(const Color& value) { setColor(kColor, value); }
    /// "_MainTex".
    std::shared_ptr<Texture> mainTexture() const { return getTexture(kMainTexture); }
    void setMainTexture(std::shared_ptr<Texture> texture) { setTexture(kMainTexture, std::move(texture)); }
    Vector2 mainTextureOffset() const { return getTextureOffset(kMainTexture); }
    void setMainTextureOffset(const Vector2& offset) { setTextureOffset(kMainTexture, offset); }
    Vector2 mainTextureScale() const { return getTextureScale(kMainTexture); }
    void setMainTextureScale(const Vector2& scale) { setTextureScale(kMainTexture, scale); }

    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> shaderKeywords() const;

    /// The queue the material draws in: its own when set (>= 0), else its shader's, else 2000.
    int renderQueue() const;
    /// -1 goes back to the shader's queue.
    void setRenderQueue(int queue) { renderQueue_ = queue; }

    /// The whole state, for dumps and failure messages.
    Json toJson() const;

    /// Loader of kind "Material": {"name", "shader", "renderQueue", "keywords": [...], "properties":
    /// {"_Fade": 0.5, "_Color": [r, g, b, a] or "#RRGGBBAA", "_Offset": [x, y, z, w], "_MainTex":
    /// {"asset": "textures/a.json", "offset": [x, y], "scale": [x, y]}}}. A number is a float, an
    /// array of 2 to 4 numbers or a colour string a vector (three numbers read as an opaque colour),
    /// an object or another string a texture (a string names a placeholder texture).
    static std::shared_ptr<Asset> load(const Json& document, std::string& error);

    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

private:
    struct Property {
        PropertyKind kind = PropertyKind::Number;
        float number = 0.0f;
        Vector4 vector;
        std::shared_ptr<Texture> texture;
        Vector2 offset;
        Vector2 scale{1.0f, 1.0f};
    };

    const Property* read(std::string_view name, PropertyKind kind) const;
    Property& write(std::string_view name, PropertyKind kind);

    std::shared_ptr<Shader> shader_;
    std::map<std::string, Property, std::less<>> properties_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = -1;
};

}  // namespace engine
