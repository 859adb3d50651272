/*
 * Keeps a lazily built material supplied with the blood textures and strengths on each late frame,
 * and lists the fields for the type table.
 */
#include "game/player/camera_blood_effect.hpp"

#include "engine/core/field_codecs.hpp"

void CameraBloodEffect::onLateFrame() {
    if (bloodShader == nullptr) return;
    // Built only while material is null, so assigning another bloodShader later leaves the
    // existing material in use.
    if (material == nullptr) material = std::make_shared<engine::Material>(bloodShader);
    // A null texture is skipped, not cleared: the material keeps whatever was set before.
    if (bloodTexture != nullptr) material->setTexture("_BloodTex", bloodTexture);
    if (bloodNormalMap != nullptr) material->setTexture("_BloodBump", bloodNormalMap);
    material->setFloat("_Distortion", distortion);
    material->setFloat("_BloodAmount", bloodAmount);
}

void CameraBloodEffect::describe(engine::TypeInfo<CameraBloodEffect>& t) {
    t.field("material", &CameraBloodEffect::material);
    t.field("bloodTexture", &CameraBloodEffect::bloodTexture);
    t.field("bloodNormalMap", &CameraBloodEffect::bloodNormalMap);
    t.field("bloodAmount", &CameraBloodEffect::bloodAmount);
    t.field("distortion", &CameraBloodEffect::distortion);
    t.field("bloodShader", &CameraBloodEffect::bloodShader);
}
