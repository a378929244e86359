/*
 * Puts the man and woman models on the runner, chooses which one plays, and stages the runner for
 * the shop. LoadSkinStart spawns both models through LoadSkin, which records each one's animator
 * and outfit parts; SetAnim then makes the current sex's animator the active one. SetAnim and a
 * shop load both refill rbRagDoll before GetRagdoll(true), because that call only reaches the
 * bodies listed there. SetOnShop and SetCloseShop are a pair: the second puts back the camera rig,
 * status text and facing that the first changed.
 */
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/RunnerLooks.h"
#include "game/screens/ListModel.h"
#include "game/screens/ReviewShop.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TransformTweens.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Templates.h"
#include "sdk/core/PlayerPrefsUtil.h"

#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {

// Outfits per sex. m_ListModel holds both sets in one table: the man's in slots 0 to 4, the
// woman's in 5 to 9.
constexpr int kOutfits = 5;
constexpr float kShopSpinSeconds = 0.5f;
constexpr glm::vec3 kRigOnRunner{-1.1f, 0, 0};
constexpr glm::vec3 kShopRigPosition{-1.1f, -3.18f, 2.7f};
constexpr glm::vec3 kShopRigAngles{6, 24, 2};

// Null when the handle is empty or the animator's own object carries no ListModel, so callers test
// the result.
ListModel* partsOf(Handle<Animator> animator) {
    auto* a = animator.tryGet();
    return a ? a->object().get<ListModel>() : nullptr;
}

/// The skin template of that id, or of skin 0 when the stored id has none.
std::string skinTemplate(std::string_view base, int id) {
    // With base "BaseMan_Skin" and id 3 this looks for "BaseMan_Skin3" and falls back to
    // "BaseMan_Skin0". The fallback itself is not looked up, so the spawn is still tested by the
    // caller.
    std::string name = fmt::format("{}{}", base, id);
    if (Templates::has(name)) return name;
    return fmt::format("{}0", base);
}

} // namespace

void PlayerController::LoadSkinStart() {
    Handle<Object> man =
        LoadMap::spawnEffect(skinTemplate("BaseMan_Skin", PlayerPrefsUtil::CurrIdInShopMale), glm::vec3(0));
    if (man) LoadSkin(true, man, false);
    Handle<Object> woman =
        LoadMap::spawnEffect(skinTemplate("BaseGirl_Skin", PlayerPrefsUtil::CurrIdInShopFemale), glm::vec3(0));
    if (woman) LoadSkin(false, woman, false);
    // Both models now hang on the runner, so the sex not being played gets the same
    // OffBaseModel(true) that SetAnim gives the model it leaves.
    if (auto* other = partsOf(isMan ? m_GirlAnimtor : m_BoyAnimtor)) other->OffBaseModel(true);
    rbRagDoll.clear();
    // Gathered from the whole runner, so the bodies of both models are in the list here; later
    // refills take one model's only.
    for (auto* body : object().getAllInChildren<Rigidbody>(true)) rbRagDoll.emplace_back(body);
    GetRagdoll(true);
}

// Hangs a spawned model on the runner and files its animator and parts under its sex. An empty
// model returns before the current one is despawned, so a failed spawn leaves the runner as it
// was. Only a shop request also makes the new model the active one and presents it.
void PlayerController::LoadSkin(bool _isMan, Handle<Object> _model, bool _isShopRequest) {
    if (!_model) return;
    if (auto* current = m_Animtor.tryGet()) LoadMap::despawn(current->object());
    _model->setParent(object(), false);
    _model->transform().setLocalPosition(glm::vec3(0));
    _model->transform().setLocalRotation({1, 0, 0, 0});
    auto* animator = _model->getInChildren<Animator>();
    if (_isShopRequest) {
        m_animator = animator;
        if (animator) {
            animator->rebind();
            animator->play("Idle2");
        }
        // A full turn ends at the facing it began with, so it needs the mode that goes beyond 360
        // degrees; a shortest-way turn would not move.
        tweenLocalRotate(*_model, {0, -360, 0}, kShopSpinSeconds, RotateMode::Beyond360);
        looks::play(m_FxStars);
        SetModelReview(0, false);
        if (auto* review = object().getInChildren<ReviewShop>(true)) review->Init();
        // The old list pointed into the model despawned above, so it is rebuilt from the new one.
        rbRagDoll.clear();
        for (auto* body : _model->getAllInChildren<Rigidbody>(true)) rbRagDoll.emplace_back(body);
        GetRagdoll(true);
    }
    (_isMan ? m_BoyAnimtor : m_GirlAnimtor) = animator;
    if (auto* parts = _model->getInChildren<ListModel>(true)) {
        const std::size_t offset = _isMan ? 0 : kOutfits;
        if (m_ListModel.size() < 2 * kOutfits) m_parts.m_ListModel.resize(2 * kOutfits);
        // Parts past the fifth are dropped, which keeps the man's from spilling into the woman's
        // slots. The woman's part 2 lands in slot 7.
        for (std::size_t i = 0; i < parts->listModel.size() && i < kOutfits; ++i)
            m_parts.m_ListModel[offset + i] = parts->listModel[i];
    }
}

void PlayerController::SetAnim() {
    // The order matters: the model being left is switched while m_Animtor still refers to it, then
    // the same call with false goes to the newly chosen one.
    if (auto* parts = partsOf(m_Animtor)) parts->OffBaseModel(true);
    m_animator = isMan ? m_BoyAnimtor : m_GirlAnimtor;
    if (auto* parts = partsOf(m_Animtor)) parts->OffBaseModel(false);
    rbRagDoll.clear();
    if (auto* animator = m_Animtor.tryGet())
        for (auto* body : animator->object().getAllInChildren<Rigidbody>(true)) rbRagDoll.emplace_back(body);
    GetRagdoll(true);
}

// True means animated: the animator runs and the bodies are kinematic with rotation frozen. False
// hands the same bodies to physics, so the model falls as a ragdoll.
void PlayerController::GetRagdoll(bool isEnable) {
    if (auto* animator = m_Animtor.tryGet()) {
        animator->setEnabled(isEnable);
        for (auto* ragdoll : animator->object().getAllInChildren<Ragdoll>(true)) ragdoll->setAnimated(isEnable);
    }
    for (const auto& each : rbRagDoll)
        if (auto* body = each.tryGet()) {
            body->setKinematic(isEnable);
            body->setFreezeRotation(isEnable);
        }
}

// Shows one outfit and hides the rest of both sexes. For a woman, _id 2 gives slot 7; an id past
// the table hides them all.
void PlayerController::SetModelReview(int _id, bool _isReview) {
    if (_isReview) looks::play(m_FxStars);
    const std::size_t shown = static_cast<std::size_t>(_id + (isMan ? 0 : kOutfits));
    for (std::size_t i = 0; i < m_ListModel.size(); ++i)
        if (auto* model = m_ListModel[i].tryGet()) model->setActive(i == shown);
}

void PlayerController::SetOnShop() {
    if (auto* animator = m_Animtor.tryGet()) animator->play("Idle2");
    if (auto* rig = cam.tryGet()) {
        // The rig leaves the runner before the half turn below, which would otherwise swing the
        // camera round with it.
        rig->setParent(object().parent(), false);
        rig->transform().setLocalPosition(kShopRigPosition);
        rig->transform().setLocalEulerAngles(kShopRigAngles);
    }
    if (Object* text = looks::objectOf(m_TextStatus); text && text->parent()) text->parent()->setActive(false);
    transform().setEulerAngles({0, 180, 0});
    if (auto* review = object().getInChildren<ReviewShop>(true)) {
        review->setEnabled(true);
        review->Init();
    }
}

void PlayerController::SetCloseShop() {
    // Back to outfit 0 of the current sex, without the stars.
    SetModelReview(0, false);
    if (auto* animator = m_Animtor.tryGet()) {
        animator->rebind();
        animator->setFloat("AnimSpeed", 1);
    }
    if (auto* rig = cam.tryGet()) {
        rig->setParent(object(), false);
        rig->transform().setLocalPosition(kRigOnRunner);
        rig->transform().setLocalRotation({1, 0, 0, 0});
    }
    if (Object* text = looks::objectOf(m_TextStatus); text && text->parent()) text->parent()->setActive(true);
    transform().setEulerAngles(glm::vec3(0));
    if (auto* review = object().getInChildren<ReviewShop>(true)) review->setEnabled(false);
}

// Flips and stores the choice only; the other model takes over when SetAnim runs.
void PlayerController::SwitchSex() {
    m_man = !m_man;
    PlayerPrefsUtil::IsMan = isMan ? 1 : 0;
}

// Hides or shows the model and the environment together, while the runner's own object stays
// active.
void PlayerController::SetActiveCharacter(bool _value) {
    if (auto* animator = m_Animtor.tryGet()) {
        animator->object().setActive(_value);
        animator->setFloat("AnimSpeed", 1);
    }
    if (auto* map = LoadMap::Instance.tryGet()) map->SetActiveEnvironment(_value);
}

} // namespace velmora
