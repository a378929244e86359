#pragma once
// The runner: a capsule moved on every physics step and an animated character. It starts and spends money jumps on
// the hold control, turns at corners, reacts to the tagged track objects it touches, earns and loses money (which
// sets its status and outfit and is carried as a stack of notes on its back), dies as a ragdoll and comes back after
// a continue. The finish ramp's operations live in FinishSequence.
//
// While dead, nothing that was pending (reactions, slides, note streams, troll traps) sets it running again or kills
// it a second time.

#include "game/run/NoteStack.h"
#include "game/run/RunLayers.h"
#include "game/run/RunnerMode.h"
#include "platform/animation/Tween.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel {
class Animator;
class Camera;
class CharacterController;
class Collider;
class Image;
class Light;
class Particles;
class Rigidbody;
class Text;
struct ControllerHit;
} // namespace korvel

namespace velmora {

class AddMoney;
class FinishSequence;
class OtherCharactor;

class PlayerController final : public korvel::Component {
public:
    enum class PlayerStatus { HOBO = 0, POOR = 1, DECENT = 2, RICH = 3, BILLIONAIRE = 4 };

    /// The objects that the scene builders make for the runner and hand it through attach(): its capsule, ground
    /// probe, note anchor, labels, effects, outfits, light and camera rig.
    struct Parts {
        korvel::Handle<korvel::CharacterController> m_Control;
        korvel::Handle<korvel::Object> m_GroundCheck;
        korvel::Handle<korvel::Object> m_BoxMoney;
        korvel::Handle<korvel::Object> m_FxXnSpeed;
        korvel::Handle<korvel::Text> m_TextStatus;
        korvel::Handle<korvel::Image> m_BarStatus;
        korvel::Handle<AddMoney> m_AddMoney;
        korvel::Handle<AddMoney> m_SubMoney;
        /// The camera rig, normally a child of the runner.
        korvel::Handle<korvel::Object> cam;
        korvel::Handle<korvel::Camera> m_CamMain;
        korvel::Handle<korvel::Light> m_LightDirection;
        std::vector<korvel::Handle<korvel::Particles>> m_Emoji;
        korvel::Handle<korvel::Particles> m_FxGrowLevel;
        korvel::Handle<korvel::Particles> m_FxStars;
        /// The outfits: five of the man, five of the woman, then those of the endings.
        std::vector<korvel::Handle<korvel::Object>> m_ListModel;
    };

    /// The money jump's pace: its speed and direction, and every how many physics steps a note is spent and a money
    /// step dropped.
    struct JumpPace {
        float speed;
        glm::vec3 direction;
        float spendEvery;
        float stepEvery;
    };

    /// The finish's camera moves: the camera's own move and turn, and the rig's.
    enum class CameraMove { Camera, CameraTurn, Rig, RigTurn };

private:
    // First, so that the read-only views below are bound to made members.
    RunnerMode m_mode;
    Parts m_parts;
    float m_distanceRequire = 0;
    glm::vec2 m_posFlag{0};
    float m_speedMovement = 5;
    glm::vec3 m_forward{0, 0, 1};
    korvel::Handle<korvel::Animator> m_animator;
    bool m_man = true;
    korvel::Handle<OtherCharactor> m_otherCharactor;

public:
    PlayerController();
    ~PlayerController() override;

    // Movement. The flags of what the runner is doing are views of its mode, which changes only through requestMode;
    // the other views change through the named operations below.
    const float& m_DistanceRequire = m_distanceRequire;
    float m_Distanced = 0;
    const glm::vec2& m_PosFlag = m_posFlag;
    const korvel::Handle<korvel::CharacterController>& m_Control = m_parts.m_Control;
    const float& m_SpeedMovement = m_speedMovement;
    const bool& m_IsRun = m_mode.running();
    float m_Rotate = 0;
    const glm::vec3& m_Forward = m_forward;
    glm::vec3 m_Back{0, 0, -1};
    glm::vec3 m_Velocity{0};
    bool m_IsNotDead = false;
    const korvel::Handle<korvel::Object>& m_FxXnSpeed = m_parts.m_FxXnSpeed;
    float m_SpeedJump = 8;
    std::uint32_t m_WhatIsGround = kGroundMask;
    const korvel::Handle<korvel::Object>& m_GroundCheck = m_parts.m_GroundCheck;
    const bool& m_IsJump = m_mode.jumping();
    bool m_Grounded = false;
    const bool& m_IsBox = m_mode.bouncing();
    const bool& m_IsWin = m_mode.onRamp();
    float m_CountSpawnMoneyJump = 0;
    float m_Gravity = 9.81f;
    const bool& m_IsSlide = m_mode.locked();
    const korvel::Handle<korvel::Animator>& m_Animtor = m_animator;
    korvel::Handle<korvel::Animator> m_BoyAnimtor;
    korvel::Handle<korvel::Animator> m_GirlAnimtor;
    std::vector<korvel::Handle<korvel::Rigidbody>> rbRagDoll;
    const korvel::Handle<korvel::Light>& m_LightDirection = m_parts.m_LightDirection;
    const korvel::Handle<korvel::Object>& cam = m_parts.cam;
    const korvel::Handle<korvel::Camera>& m_CamMain = m_parts.m_CamMain;
    glm::vec3 posCamOrigin{0};
    glm::vec3 rotCamOrigin{0};
    const bool& isMan = m_man;
    const bool& m_IsFinish = m_mode.walking();

    // Money, notes and status.
    const std::vector<korvel::Handle<korvel::Object>>& m_ListModel = m_parts.m_ListModel;
    const korvel::Handle<korvel::Image>& m_BarStatus = m_parts.m_BarStatus;
    const korvel::Handle<korvel::Text>& m_TextStatus = m_parts.m_TextStatus;
    int m_currentStatus = 0;
    const korvel::Handle<AddMoney>& m_AddMoney = m_parts.m_AddMoney;
    const korvel::Handle<AddMoney>& m_SubMoney = m_parts.m_SubMoney;
    const std::vector<korvel::Handle<korvel::Particles>>& m_Emoji = m_parts.m_Emoji;
    korvel::Handle<korvel::Particles> m_CurrEmoji;
    const korvel::Handle<korvel::Particles>& m_FxGrowLevel = m_parts.m_FxGrowLevel;
    const korvel::Handle<korvel::Object>& m_BoxMoney = m_parts.m_BoxMoney;
    /// The carried notes, read-only outside the runner: they change only through the runner's own operations.
    const NoteStack& m_ListMoney = m_notes;
    const korvel::Handle<korvel::Particles>& m_FxStars = m_parts.m_FxStars;
    int m_MoneyEarn = 0;
    PlayerStatus m_PlayerStatus = PlayerStatus::HOBO;
    glm::vec3 m_PosDead{0};
    const korvel::Handle<OtherCharactor>& m_OtherCharactor = m_otherCharactor;
    const bool& m_checkOtherCharacter = m_mode.metPartner();
    int countMoneyMove = 0;

    /// The one way to change what the runner is doing; false when its mode does not allow that change now.
    bool requestMode(RunnerMode::Change change) { return m_mode.request(change); }

    // What the scene builders, the level and the finish hand the runner.
    /// Takes the scene's objects in place of those it held; a builder that adds to them starts from parts().
    void attach(Parts parts) { m_parts = std::move(parts); }
    [[nodiscard]] const Parts& parts() const { return m_parts; }
    void setMan(bool man) { m_man = man; }
    /// The route length of the level just built.
    void setRouteLength(float length) { m_distanceRequire = length; }
    /// Keeps a scripted turn of the runner, so that the next SetRotate ends it.
    korvel::Tween& keepTurn(korvel::Tween turn);
    /// Keeps a camera move of the finish, so that the next level's Init ends it.
    korvel::Tween& keepCameraMove(CameraMove which, korvel::Tween move);
    void endCameraMove(CameraMove which) { cameraMove(which).kill(); }
    /// The finish road: the money jump goes on at `pace`, measured on the ramp from `flag`.
    void startFinishJump(const JumpPace& pace, glm::vec2 flag);
    /// The waiting partner met on the finish; false after the first meeting.
    bool meetPartner(OtherCharactor& partner);
    /// An ending's outfit brings its own animator, which plays the runner from then on.
    void useAnimator(korvel::Handle<korvel::Animator> animator) { m_animator = animator; }

    // Life cycle and controls.
    void Init();
    void EnableControl();
    void BtnJumpDown();
    void BtnJumpUp();
    void ReSetData(float _DistanceRequire);
    void GetKeyboardInput() {}

    // Movement.
    void SetRotate(float _rotate, float _time);
    void Movement(glm::vec3 direction);
    void HandleJump();
    void IsGrounded();
    void SetAnim();
    /// True: animated; false: a ragdoll.
    void GetRagdoll(bool isEnable);
    void SetDistanceRequire();
    void BarProgress();
    void JumpCharacter();
    void GenMoneyJump();
    /// One full turn of the model in `duration` seconds.
    void Spin(float duration);

    // Money and status.
    void UpdateMoney(int _money);
    void EState();
    void SetModel(int _id, bool _isStart);
    void SetStatus(PlayerStatus _status, glm::vec4 _color);
    [[nodiscard]] std::string GetStatus() const;
    void PlayEmoji(int _index);
    void GenMoney(int numGenMoney);
    void DisableMoney();
    void AddMoneyBonus(int _money);
    void ChooseHobo();
    void ImpactBox(std::string_view _nameObj);
    void SetHatNoel() {}
    /// Adds one note on the back, laid out in rows of five.
    void addNote();
    /// Removes up to `count` notes from the top.
    void removeTopNotes(int count);
    /// Puts a note made outside the level pool on top of the stack.
    void carryNote(korvel::Handle<korvel::Object> note) { m_notes.adopt(note); }

    // Skins and the shop preview.
    void LoadSkinStart();
    void LoadSkin(bool _isMan, korvel::Handle<korvel::Object> _model, bool _isShopRequest);
    void SetModelReview(int _id, bool _isReview);
    void SetOnShop();
    void SetCloseShop();
    void SwitchSex();
    void SetActiveCharacter(bool _value);

    // Death and continue.
    void IsDead(glm::vec3 _posDead, std::string_view _nameObj);
    void DeadTroll();
    void DeadByMoney(korvel::Handle<korvel::Object> otherTf);
    void Continue();
    [[nodiscard]] bool isDead() const { return m_mode.dead(); }

    // The finish, handed to FinishSequence.
    void OnFinishRoad(korvel::Object& other);
    void CheckWin();
    void MoneyFallingWin();
    void PlayMusicWin();
    [[nodiscard]] FinishSequence& finish();

    // The building board.
    void PlayerInBuilding();
    /// One frame of joystick walking, `direction` as (horizontal, 0, vertical), and the camera following.
    void Move(glm::vec3 direction);
    /// Sends up to five notes to `tf` and returns the money they carry; the money drops as each lands.
    int GenMoneyOnBuilding(korvel::Object& tf);
    [[nodiscard]] bool CheckCountMoney() const { return !m_ListMoney.empty(); }

    /// The runner's heading in degrees, from the exact axis values of m_Forward.
    [[nodiscard]] float heading() const;

protected:
    void onCreate() override;
    void onPhysicsStep() override;
    void onLateUpdate() override;
    void onTriggerEnter(korvel::Collider& other) override;
    void onTriggerExit(korvel::Collider& other) override;
    void onControllerHit(const korvel::ControllerHit& hit) override;

private:
    void pickItem(korvel::Collider& other);
    void hitCashMachine(korvel::Collider& other);
    void hitPartnerTrap(korvel::Collider& other);
    void pickSpeedBoost(korvel::Collider& other);
    /// A trap kills, unless the boost makes the runner blow up what holds it.
    void hitTrap(korvel::Object& trap);
    void jumpOnPad();
    /// The boost: invulnerable and three times as fast for `seconds`.
    korvel::Routine PickXnSpeed(float seconds);
    void turnAt(korvel::Object& corner, float degrees);
    void hitBox(korvel::Collider& box);
    void hitSlide(korvel::Collider& slide);
    void explode(korvel::Object& object);
    void leaveCameraBehind();
    /// Has the camera keep the runner in sight while it follows the runner on the road.
    void keepRunnerInSight();
    /// A death that leaves the camera behind and drops the notes.
    void dieBehind(std::string_view nameObj);
    /// A death by a deadly trigger, which then spares the runner until it has left that trigger.
    void dieIn(korvel::Object& killer);
    void setControllerHeight(float height);
    void moveController(glm::vec3 motion);
    [[nodiscard]] bool controllerOn() const;
    void killTweens();
    void showStatus(bool shown);
    void removeTopNotesWithMoney(int count, int moneyEach);
    void animatorBool(std::string_view name, bool value);
    void animatorCrossFade(std::string_view state, float seconds);
    void animatorFloat(std::string_view name, float value);
    void stopPendingWork();

    korvel::Routine genMoneyRoutine(int count);
    korvel::Routine DelayHappy(bool _isHappy, korvel::Handle<korvel::Object> otherTf, float _radius);
    korvel::Routine deadByMoneyRoutine(korvel::Handle<korvel::Object> otherTf);
    korvel::Routine IESpin(korvel::Handle<korvel::Object> model, float duration);

    korvel::Tween& cameraMove(CameraMove which);

    glm::vec3 m_VectorJump{0, 0.8f, 1};
    korvel::Tween m_TfRotate;
    float m_CountDisableMoney = 4;
    float m_CountGenMoneyJump = 4;
    korvel::Tween tweenMovecam, tweenRotcam, tweenRotcamParent, tweenMovecamParent;
    std::unique_ptr<FinishSequence> m_finish;
    /// A continue puts the runner back where it died, inside the trigger that killed it: that one must not take the
    /// continue away again at once.
    korvel::Handle<korvel::Object> m_killedBy;
    /// Where a box bounce left the ground, while the camera holds low under it; empty otherwise.
    std::optional<float> m_bounceFrom;
    /// How far below its own place on the runner the rig is held now.
    float m_bounceLift = 0;
    /// How far to the side of the runner the camera stood, and how far it was turned, as the bounce began.
    float m_bounceAside = 0;
    float m_bounceTurnedAside = 0;
    float m_baseSpeed = 5;
    std::vector<korvel::RoutineHandle> m_noteStreams;
    korvel::Tween m_slideTween;
    NoteStack m_notes;
};

} // namespace velmora
