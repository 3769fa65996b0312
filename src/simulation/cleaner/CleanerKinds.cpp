/*
 * Sets how fast each kind of cleaner moves and what follows a finished piece of work. A normal
 * cleaner's speed is worked out afresh on each update from the crew speed, its skin and its
 * running buffers, while the boosted kinds take the top speed. Without new work a normal cleaner
 * returns to the truck; a boosted one, the magic kind apart, waits at its anchor while its boost
 * lasts.
 */
#include "simulation/cleaner/CleanerKinds.h"

#include "data/GameData.h"
#include "simulation/SpeedBuffers.h"
#include "simulation/Street.h"
#include "simulation/cleaner/CleanerManager.h"
#include "simulation/cleaner/CleanerState.h"

namespace kerbside {
namespace {

/// A cleaner made from this row keeps its model when the player chooses another skin.
constexpr int kUnchangingSkin = 50;

// A tap starts a speed-up only in these states. An unlisted state counts as standing still, so a
// new walking state has to be added here.
bool IsOnTheMove(StateType state) {
    using enum StateType;
    switch (state) {
    case CleanerMoveForthToTarget:
    case CleanerMoveBackWithTarget:
    case CleanerMoveFollowTarget:
    case CleanerMoveBackToCar:
    case CleanerBlotForMoveTarget:
    case CleanerSundryForMoveTarget:
    case CleanerCutForMoveTarget:
    case CleanerPlantForMoveTarget:
    case CleanerFixForMoveTarget:
    case CleanerCarryForMoveStart:
    case CleanerCarryForMoveTarget: return true;
    default: return false;
    }
}

}  // namespace

// `firstBean` refers to the row and not to the pointer, so it stays on the first row when
// ChangeCloth moves `cleanerBean`.
NormalCleaner::NormalCleaner(GameObject& model, int cleanerPower, int cleanerId)
    : Cleaner(Kind::Normal, model, cleanerPower, cleanerId), firstBean(*cleanerBean) {}

void NormalCleaner::OnConstructed() {
    FollowSpeedBoosts(*this);
    GameData& data = GameData::Instance();
    data.onSpeedLvChanged.Add(this, [this] { AddSpeedLevelBurst(*this); });
    data.onNormalCleanerIdChanged.Add(this, [this] { onCleanerIdChange = id != kUnchangingSkin; });
}

void NormalCleaner::OnGarbageDropped() {
    Cleaner::OnGarbageDropped();
    // True from either call means that the cleaner has already set off, so nothing more is fired.
    // A pending skin change skips both.
    if (!onCleanerIdChange && (CheckRest() || FindWork())) return;
    fsm.PerformTransition(TransitionType::CleanerToMoveBackToCar);
}

void NormalCleaner::AddMouseClickBuffer() {
    AddTapBuffer(firstBean.m_speedTime);
}

void NormalCleaner::AddRestSpeedBuffer() {
    AddTapBuffer(firstBean.m_speedTimeRest);
}

void NormalCleaner::AddTapBuffer(float seconds) {
    Buffer* buffer = AddBuffer(BufferID::MouseClickSpeedUp);
    if (!buffer) return;
    triggerClickMultySpeed = true;
    clickMultyTime = buffer->totalTime = seconds;
}

void NormalCleaner::UpdateSpeed(float dt) {
    if (IsIn(StateType::CleanerInit)) return;
    const CleanerManager& manager = CleanerManager::Instance();
    if (manager.IsFieldTapped() && !triggerClickMultySpeed && firstBean.m_clickMultySpeed > 1 &&
        IsOnTheMove(fsm.CurStateType())) {
        AddMouseClickBuffer();
    }
    // With 0.05 seconds left and steps of 0.02, this gives 0.03, 0.01 and -0.01, and taps count
    // again from the step after that.
    if (triggerClickMultySpeed) {
        clickMultyTime -= dt;
        triggerClickMultySpeed = clickMultyTime >= 0;
    }

    // For a crew speed of 2, a skin factor of 1.5, a tap factor of 2 and a load rate of 0.5, the
    // speed goes 3, 6, 3. The shop bonus is measured on the first 3 and added last. An ad boost
    // replaces the product so far, so it has to come before the load's slow-down.
    float speed = manager.CrewSpeed() * cleanerBean->m_baseMultySpeed;
    const float shopBonus = ShopSpeedBonus(*this, speed);
    const bool isTapped = GetBuffer(BufferID::MouseClickSpeedUp);
    const bool isUpgraded = GetBuffer(BufferID::SpeedLevelChange);
    const bool isAdBoosted = GetBuffer(BufferID::ADSpeedUp);
    if (isTapped) speed *= cleanerBean->m_clickMultySpeed;
    if (isUpgraded) speed *= 2;
    if (isAdBoosted) speed = TopSpeed();
    if (GetBuffer(BufferID::CarrySpeedDown)) speed *= speedRate;
    speed = std::min(speed + shopBonus, TopSpeed());

    shopBonus != 0 || isTapped || isUpgraded || isAdBoosted ? ShowSpeedUpEff() : HideSpeedUpEff();
    // Catching up is applied after the cap, so the agent may exceed TopSpeed while the legs follow
    // the capped speed.
    agent->speed = extroSpeedRatio * speed;
    MatchAnimationTo(speed);
}

void BoostCleaner::OnGarbageDropped() {
    Cleaner::OnGarbageDropped();
    if (FindWork()) return;
    fsm.PerformTransition(BoostTimeLeft() > 0 ? TransitionType::CleanerToMoveToAnchor
                                              : TransitionType::CleanerToMoveBackToCar);
}

void BoostCleaner::UpdateSpeed(float /*dt*/) {
    if (IsIn(StateType::CleanerInit)) return;
    ShowSpeedUpEff();
    agent->speed = TopSpeed() * extroSpeedRatio;
}

double TempCleaner::BoostTimeLeft() const {
    return street::Account().ADTempCleanerLeftTime();
}

double PowerCleaner::BoostTimeLeft() const {
    return street::Account().ADPowerCleanerLeftTime();
}

MagicCleaner::MagicCleaner(GameObject& model, int cleanerPower, int cleanerId)
    : BoostCleaner(Kind::Magic, model, cleanerPower, cleanerId), suckTran(model.FindDescendant("suckTran")) {
    if (!suckTran) suckTran = concreteObj;
}

void MagicCleaner::OnConstructed() {
    AddMagicStates(*this);
}

double MagicCleaner::BoostTimeLeft() const {
    return street::Account().ADMagicCleanerLeftTime();
}

void MagicCleaner::BeginSucking() {
    // Pieces may overlap: counts of 1, 2, 1, 0 load one burst and destroy it once, so each call
    // needs its EndSucking.
    if (suckingCount++ == 0) handBurst = street::LoadEffect("effect_lianxiandabai_baodian", suckTran.Get());
}

void MagicCleaner::EndSucking() {
    if (--suckingCount == 0 && handBurst) handBurst->Destroy();
}

void MagicCleaner::UpdateSpeed(float dt) {
    if (!IsIn(StateType::CleanerMagicSpawn) && !IsIn(StateType::CleanerMagicDisappear)) BoostCleaner::UpdateSpeed(dt);
}

void GoldCleaner::UpdateSpeed(float dt) {
    BoostCleaner::UpdateSpeed(dt);
    // The base returns early in CleanerInit, so the state is checked again here.
    if (!IsIn(StateType::CleanerInit)) MatchAnimationTo(TopSpeed());
}

}  // namespace kerbside
