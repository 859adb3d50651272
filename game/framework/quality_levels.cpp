/*
 * Describes the preset to the type system by pairing a text name with each member.
 */
#include "game/framework/quality_levels.hpp"

#include "engine/core/field_codecs.hpp"

void QualityLevels::describe(engine::TypeInfo<QualityLevels>& t) {
    // The compiler does not check the strings against the members, so renaming a member leaves its
    // string as it was.
    t.field("QualityName", &QualityLevels::QualityName);
    t.field("m_Antialiasing", &QualityLevels::m_Antialiasing);
    t.field("m_AnisotropicFiltering", &QualityLevels::m_AnisotropicFiltering);
    t.field("m_TextureQuality", &QualityLevels::m_TextureQuality);
    t.field("m_BlendWeights", &QualityLevels::m_BlendWeights);
    t.field("m_VSync", &QualityLevels::m_VSync);
    t.field("m_ShadowResolution", &QualityLevels::m_ShadowResolution);
    t.field("m_ShadowQuality", &QualityLevels::m_ShadowQuality);
    t.field("m_ShadowProjection", &QualityLevels::m_ShadowProjection);
    t.field("m_ShadowCascades", &QualityLevels::m_ShadowCascades);
    t.field("m_ShadowDistance", &QualityLevels::m_ShadowDistance);
}
