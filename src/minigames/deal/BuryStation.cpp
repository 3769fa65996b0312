// The landfill: a truck tips its load, a bridge is laid under a second truck, and the crew runs up and cheers. The crew
// also carries the furnace's garbage.

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/events/EventManager.h"
#include "framework/util/RandomExt.h"
#include "minigames/deal/GarbageDeal.h"
#include "minigames/deal/Stations.h"

namespace kerbside {

namespace {

// Distance on the ground plane, with height left out: from (0, 5, 0) to (3, 9, 4) it is 5.
float Flat(Vec3 from, Vec3 to) {
    return glm::length(Vec2{to.x - from.x, to.z - from.z});
}

// An amount of 1 leaves a segment fully dissolved and 0 shows it whole. An empty handle is
// skipped.
void SetDissolve(const Handle<MeshRenderer>& segment, float amount) {
    if (segment) segment->GetMaterial().dissolveAmount = amount;
}

}  // namespace

// The bridge

void KqGarbageBuriedBridge::Describe(Fields& fields) {
    fields("items", items);
    fields("paths", paths);
    fields("StartPos", StartPos);
    fields("Car", Car);
    fields("Carwheel", Carwheel);
    fields("EndPos", EndPos);
    fields("total", total);
}
KERBSIDE_COMPONENT(KqGarbageBuriedBridge);

// Dissolves the whole bridge and puts the car back on its start, keeping the car's own height.
// Both tweens are killed before the car is placed, or they would go on moving it.
void KqGarbageBuriedBridge::RestInfo() {
    for (const auto& segment : items) SetDissolve(segment, 1);
    _currentIdx = 0;
    tween::Kill(_animation);
    tween::Kill(park);
    // Emptied as well as killed, because OnLongPress takes a filled handle to mean a drive that
    // can be resumed.
    _animation = {};
    if (Car && StartPos) {
        const Vec3 start = StartPos->LocalPosition();
        Car->SetLocalPosition({start.x, Car->LocalPosition().y, start.z});
        Car->SetLocalRotation(StartPos->LocalRotation());
    }
}

// The first press builds the drive, a press after a release resumes it, and calls made while the
// car is moving change nothing.
void KqGarbageBuriedBridge::OnLongPress() {
    if (_animation) {
        if (_animation->IsPaused()) _animation->Resume();
        return;
    }
    // The loop below reads paths up to index total - 1, so a shorter list must be turned away
    // here.
    if (!Car || static_cast<int>(paths.size()) < total) return;
    DispatchSound(AudioSourceType::sound_yanmai2);
    std::vector<Vec3> points;
    // Collects the points that are still ahead. With _currentIdx 0 and a total of 8 these are
    // paths[0] to paths[7], and the drive takes 8 s.
    for (int i = _currentIdx + 1; i <= total; ++i) {
        const Vec3 point = paths[i - 1] ? paths[i - 1]->LocalPosition() : Vec3{0};
        // The car's height is used for each point, so differences in the height of the markers
        // don't lift or sink it.
        points.push_back({point.x, Car->LocalPosition().y, point.z});
    }
    _animation = tween::FollowLocalPath(*Car, {.waypoints = std::move(points),
                                               .seconds = static_cast<float>(total - _currentIdx),
                                               .ease = Ease::Linear,
                                               .curved = true,
                                               .faceForward = true,
                                               .onWaypoint = {this, [this](int reached) { _currentIdx = reached; }},
                                               .onUpdate = {this, &KqGarbageBuriedBridge::OnDriven},
                                               .onComplete = {this, &KqGarbageBuriedBridge::OnArrived}});
}

// Pauses rather than kills, so that the next press continues from the same place.
void KqGarbageBuriedBridge::OnPressEnd() {
    if (_animation) _animation->Pause();
}

// Odd values of _currentIdx are the stretches where a segment is laid: 1 runs from paths[0] to
// paths[1] and shows items[0], 3 runs from paths[2] to paths[3] and shows items[1]. On even values
// no segment changes.
void KqGarbageBuriedBridge::OnDriven() {
    const int count = static_cast<int>(paths.size());
    if (_currentIdx % 2 == 1 && _currentIdx < count && Carwheel) {
        const Vec3 from = paths[_currentIdx - 1]->Position(), to = paths[_currentIdx]->Position();
        const float whole = Flat(from, to);
        const int segment = (_currentIdx - 1) / 2;
        // A segment appears as the wheel crosses its stretch: a quarter of the way gives 0.75,
        // halfway 0.5. The clamp holds the amount at 0 once the wheel is past the end, and the
        // test on whole avoids dividing by zero when two points coincide.
        if (segment < static_cast<int>(items.size()) && whole > 0)
            SetDissolve(items[segment], std::clamp(1 - Flat(from, Carwheel->Position()) / whole, 0.0f, 1.0f));
    }
    if (_animation) PostDealProgress(_animation->Progress());
}

// Every segment is set to fully shown, since the last update may have left one partly dissolved.
// The notifications don't wait for the 0.5 s move to the end position.
void KqGarbageBuriedBridge::OnArrived() {
    for (const auto& segment : items) SetDissolve(segment, 0);
    if (Car && EndPos) park = tween::MoveLocal(*Car, {.to = EndPos->LocalPosition(), .seconds = 0.5f});
    EventManager& bus = EventManager::Instance();
    bus.PostNotification(NotificationKey::OnGarbageDealStepEndKey);
    bus.PostNotification(NotificationKey::OnGarbageBuriedBridgeSuccessKey);
}

// A worker

void KQBuriedManItem::Describe(Fields& fields) {
    fields("mAnimator", mAnimator);
    fields("HeadPos", HeadPos);
}
KERBSIDE_COMPONENT(KQBuriedManItem);

// The speed is set on each call because it stays with the animator. Otherwise the half speed of
// the throw would carry over into the walk.
void KQBuriedManItem::Play(std::string_view clip, float speed) const {
    if (!mAnimator) return;
    mAnimator->SetSpeed(speed);
    mAnimator->Play(clip, 0);
}

// Starts the cheering clip again whenever it has run past its end, so a worker who has arrived
// keeps cheering.
void KQBuriedManItem::OnPhysicsStep() {
    if (mAnimator && mAnimator->IsInState("huanhu") && mAnimator->NormalizedTime() > 1) mAnimator->Play("huanhu", 0);
}

// The throw tween moves the piece, not the worker, so killing the worker's tweens doesn't reach it
// and it is killed by its own handle. The callback is emptied so that a stopped worker is no
// longer counted.
void KQBuriedManItem::StopAll() {
    tween::KillAll(Owner());
    tween::Kill(fly);
    TimerTween::Cancel(wait);
    _callBack = {};
}

// The run time comes from distanceUnits times perDistanceTime, not from the real distance to the
// target. After arriving, the worker turns for 1 s and waits 1 s more before done is called.
void KQBuriedManItem::StartAnimation(Vec3 target, Vec3 lookAt, float distanceUnits, Action done, bool last) {
    distanceCount = distanceUnits;
    _callBack = std::move(done);
    // Workers are reused, and one that cheered last time still has the scale of 2 set on arrival.
    if (mAnimator) mAnimator->Owner().SetLocalScale(Vec3{1});
    const float seconds = distanceCount * perDistanceTime;
    Play("run");
    // The look target is taken at the worker's own height, which keeps the body upright.
    Owner().LookAt({lookAt.x, Owner().Position().y, lookAt.z});
    _moveAnimation = tween::FollowLocalPath(
        Owner(), {.waypoints = {{target.x, Owner().LocalPosition().y, target.z}},
                  .seconds = seconds,
                  .onUpdate = {this,
                               [this, last, lookAt] {
                                   // Repeated on each update because the direction to a fixed
                                   // point changes as the worker moves.
                                   Owner().LookAt({lookAt.x, Owner().Position().y, lookAt.z});
                                   if (last && _moveAnimation) PostDealProgress(_moveAnimation->Progress());
                               }},
                  .onComplete = {this, [this] {
                                     Play("huanhu");
                                     if (mAnimator) mAnimator->Owner().SetLocalScale(Vec3{2});
                                     turn = tween::RotateLocal(
                                         Owner(),
                                         {.to = Vec3{0, 90, 0},
                                          .seconds = 1,
                                          .onComplete = {
                                              this, [this] {
                                                  wait = TimerTween::Delay(1, {this, &KQBuriedManItem::Ended}).Start();
                                              }}});
                                 }}});
}

// Runs to the target, throws the piece, then walks back to returnPoint. The callback is tied to
// the piece landing, not to the worker's return, so the load can be complete while carriers are
// still walking.
void KQBuriedManItem::StartAnimationOnBuried(Vec3 target, Vec3 throwPoint, Vec3 returnPoint, float distanceUnits,
                                             KQGarbageBuriedItem& piece, Action done, bool last) {
    distanceCount = distanceUnits;
    _callBack = std::move(done);
    piece.Owner().SetLocalScale(Vec3{4});
    if (mAnimator) mAnimator->Owner().SetLocalScale(Vec3{1});
    Play("run");
    Owner().LookAt({throwPoint.x, Owner().Position().y, throwPoint.z});
    // Held as a handle because the throw happens much later, when the piece may no longer exist.
    const Handle<KQGarbageBuriedItem> carried(&piece);
    _moveAnimation = tween::FollowLocalPath(
        Owner(),
        {.waypoints = {{target.x, Owner().LocalPosition().y, target.z}},
         .seconds = distanceCount * perDistanceTime,
         .ease = Ease::Linear,
         .onUpdate = {this,
                      [this, last] {
                          if (last && _moveAnimation) PostDealProgress(_moveAnimation->Progress());
                      }},
         .onComplete = {this, [this, carried, throwPoint, returnPoint, last] {
                            if (carried) {
                                KQBuriedManControl* crew = Owner().GetComponentInParent<KQBuriedManControl>();
                                // The piece leaves the worker before it flies. Still attached, it
                                // would be dragged along when he turns and walks away.
                                if (crew && crew->mGarbageControl)
                                    carried->Owner().SetParent(&crew->mGarbageControl->Owner());
                                // Each piece lands up to 0.5 to either side and up to 0.5 above
                                // the throw point, so the load spreads out instead of ending in
                                // one spot.
                                const Vec3 offset{RandomExt::GenerateValue(-0.5f, 0.5f, 2),
                                                  RandomExt::GenerateValue(0.0f, 0.5f, 2),
                                                  RandomExt::GenerateValue(-0.5f, 0.5f, 2)};
                                fly = tween::Move(carried->Owner(),
                                                  {.to = throwPoint + offset,
                                                   .seconds = 0.5f,
                                                   .onComplete = {this, [this, last] {
                                                                      Ended();
                                                                      if (last)
                                                                          EventManager::Instance().PostNotification(
                                                                              NotificationKey::OnGarbageDealStepEndKey);
                                                                  }}});
                            } else {
                                // With no piece left to land, the worker still reports, so the
                                // crew's count can reach its total.
                                Ended();
                            }
                            Play("throw", 0.5f);
                            // The walk back begins 0.2 s after the throw, while the piece is still
                            // on its 0.5 s flight. It takes as long as the run did.
                            wait = TimerTween::Delay(
                                       0.2f, {this,
                                              [this, returnPoint] {
                                                  Owner().LookAt({returnPoint.x, Owner().Position().y, returnPoint.z});
                                                  Play("walk");
                                                  _moveAnimation = tween::MoveLocal(
                                                      Owner(),
                                                      {.to = returnPoint, .seconds = distanceCount * perDistanceTime});
                                              }})
                                       .Start();
                        }}});
}

// The callback is copied before it is called, so it stays intact if StopAll empties _callBack
// while it is running. An empty callback is not called.
void KQBuriedManItem::Ended() {
    if (Action done = _callBack) done();
}

// The crew

void KQBuriedManControl::Describe(Fields& fields) {
    fields("Path", Path);
    fields("DefaultMan", DefaultMan);
    fields("LookAtPos", LookAtPos);
    fields("leftStart", leftStart);
    fields("RightStart", RightStart);
    fields("BurnLeftStart", BurnLeftStart);
    fields("BurnRightStart", BurnRightStart);
    fields("ManEndPos", ManEndPos);
    fields("garDesPos", garDesPos);
    fields("mGarbageControl", mGarbageControl);
}
KERBSIDE_COMPONENT(KQBuriedManControl);

// The local positions of the points are read once, in child order, and moving a point later
// doesn't change the crowd's targets.
void KQBuriedManControl::OnCreated() {
    instance = this;
    Paths.clear();
    if (Path)
        for (GameObject* point : Path->Children()) Paths.push_back(point->LocalPosition());
}

// Takes the worker that has been idle longest and clones the template only when none is left.
// DefaultMan must be set for that case.
KQBuriedManItem& KQBuriedManControl::FetchMan() {
    // Handles to workers that no longer exist are removed first, so the front entry can be used
    // without a test.
    std::erase_if(_UnUsedMan, [](const auto& man) { return !man; });
    KQBuriedManItem* man = nullptr;
    if (!_UnUsedMan.empty()) {
        man = _UnUsedMan.front().Get();
        _UnUsedMan.erase(_UnUsedMan.begin());
    } else {
        GameObject& copy = DefaultMan->Owner().Clone(&Owner());
        man = copy.GetComponent<KQBuriedManItem>();
    }
    _OnUseMan.emplace_back(man);
    man->Owner().SetActive(true);
    return *man;
}

// Puts every worker back among the unused ones and zeroes the counts. The timer is cancelled and
// carrying turned off first, so no new carrier sets out and a piece that arrives late is turned
// away.
void KQBuriedManControl::Clear() {
    TimerTween::Cancel(carriers);
    carrying = false;
    for (const auto& man : _OnUseMan) {
        if (!man) continue;
        man->StopAll();
        man->Owner().SetParent(&Owner(), Keep::LocalPose);
        man->Owner().SetActive(false);
        _UnUsedMan.push_back(man);
    }
    _OnUseMan.clear();
    _burnCallBackCount = _callBackCount = garbageCount = 0;
}

void KQBuriedManControl::StartAnimation() {
    _callBackCount = 0;
    // Nobody would report back in this case, so both notifications are posted here to let the game
    // move on.
    if (!DefaultMan || Paths.empty()) {  // No crowd to wait for.
        EventManager::Instance().PostNotification(NotificationKey::OnGarbageBuriedSuccessEndKey);
        EventManager::Instance().PostNotification(NotificationKey::OnGarbageDealAllStepEndedKey);
        return;
    }
    const Vec3 lookAt = LookAtPos ? LookAtPos->Position() : Owner().Position();
    for (const Vec3 target : Paths) {
        KQBuriedManItem& man = FetchMan();
        // The sign of the target's z picks the side a worker enters from: 0 and below the left
        // start, above 0 the right one.
        const GameObject* start = target.z <= 0 ? leftStart.Get() : RightStart.Get();
        const Vec3 from = start ? start->LocalPosition() : Vec3{0};
        man.Owner().SetLocalPosition({from.x, man.Owner().LocalPosition().y, from.z});
        // The run time is based on the depth of the starting place, not of the target. A start at
        // z = -6 counts as 4 units, so workers from the same side all arrive together.
        man.StartAnimation(target, lookAt, std::abs(man.Owner().LocalPosition().z / 1.5f),
                           {this, &KQBuriedManControl::OnAnimationEnded}, false);
    }
}

// Only the callback that completes the crowd posts: with five points, the first four return here
// and the fifth reports.
void KQBuriedManControl::OnAnimationEnded() {
    if (++_callBackCount != static_cast<int>(Paths.size())) return;
    EventManager::Instance().PostNotification(NotificationKey::OnGarbageBuriedSuccessEndKey);
    EventManager::Instance().PostNotification(NotificationKey::OnGarbageDealAllStepEndedKey);
}

// Sends one carrier every 0.5 s, _burnTotalCount times in all. The counts go on from where they
// stand, so Clear has to run before a new load begins.
void KQBuriedManControl::StartBurnAnimation() {
    TimerTween::Cancel(carriers);
    carrying = true;
    carriers = TimerTween::RepeatCount(
                   0.5f, _burnTotalCount,
                   {this,
                    [this] {
                        if (!mGarbageControl || !mGarbageControl->FetchGarbageBuriedItem(
                                                    {this, &KQBuriedManControl::FetchGarbageCallBack}, -1)) {
                            ++garbageCount;  // Nothing to carry.
                            // A load that can't be fetched counts as delivered, or the furnace
                            // door would wait for it without end.
                            OnBurnAnimationEnded();
                        }
                        return true;
                    }})
                   ->Start();
}

// The piece comes through a callback and may arrive after Clear, which is why carrying is tested
// before a worker is taken.
void KQBuriedManControl::FetchGarbageCallBack(KQGarbageBuriedItem& piece) {
    if (!carrying) {  // It loaded after the crew was called off.
        piece.Owner().SetActive(false);
        return;
    }
    ++garbageCount;
    KQBuriedManItem& man = FetchMan();
    if (BurnLeftStart) man.Owner().SetLocalPosition(BurnLeftStart->LocalPosition());
    // The piece hangs on the worker's head, or on the worker if no head is set. Zeroing its local
    // position then puts it exactly there.
    piece.Owner().SetParent(man.HeadPos ? man.HeadPos.Get() : &man.Owner(), Keep::LocalPose);
    piece.Owner().SetLocalPosition(Vec3{0});
    // Without a right start the worker walks back to where he set out.
    const Vec3 back = BurnRightStart ? BurnRightStart->LocalPosition() : man.Owner().LocalPosition();
    man.StartAnimationOnBuried(ManEndPos ? ManEndPos->LocalPosition() : Vec3{0},
                               garDesPos ? garDesPos->Position() : Owner().Position(),
                               {back.x, man.Owner().LocalPosition().y, back.z}, 10, piece,
                               {this, &KQBuriedManControl::OnBurnAnimationEnded}, garbageCount == _burnTotalCount - 1);
}

// Counts landed pieces and failed fetches alike. Testing for equality makes the notification go
// out once, on the last of them, and KQBuringRoom then shuts the door.
void KQBuriedManControl::OnBurnAnimationEnded() {
    if (++_burnCallBackCount == _burnTotalCount)
        EventManager::Instance().PostNotification(NotificationKey::OnGarbageBurningGarBageSuccessKey);
}

// The crowd step

void KqGarbageBuriedSuccess::Describe(Fields& fields) {
    fields("_mControl", _mControl);
}
KERBSIDE_COMPONENT(KqGarbageBuriedSuccess);

void KqGarbageBuriedSuccess::RestInfo() {
    if (_mControl) _mControl->Clear();
}

// The reset returns workers of an earlier run first, so the new crowd is drawn from them before
// more are cloned.
void KqGarbageBuriedSuccess::Begin() {
    RestInfo();
    if (KQGarbageDealControl* scene = KQGarbageDealControl::Instance(); scene && scene->MCameraControl)
        scene->MCameraControl->MoveToBuriedPos();
    if (_mControl) _mControl->StartAnimation();
}

// The station

void KQGarBageBuriedController::Describe(Fields& fields) {
    fields("mDumping", mDumping);
    fields("mBridge", mBridge);
    fields("mSuccess", mSuccess);
    fields("cache", cache);
}
KERBSIDE_COMPONENT(KQGarBageBuriedController);

// The end of dumping starts the bridge, and the end of the bridge starts the crowd.
void KQGarBageBuriedController::OnCreated() {
    EventManager& bus = EventManager::Instance();
    bus.AddObserver(NotificationKey::OnGarbageBuriedDumpingSuccessKey, this, &KQGarBageBuriedController::OnDumpingEnd);
    bus.AddObserver(NotificationKey::OnGarbageBuriedBridgeSuccessKey, this, &KQGarBageBuriedController::OnBridgeEnd);
}

void KQGarBageBuriedController::OnStart() {
    if (mDumping) mDumping->InitUserInterface(*this);
    if (mBridge) mBridge->InitUserInterface(*this);
    if (mSuccess) mSuccess->InitUserInterface(*this);
    ResetInfo();
}

void KQGarBageBuriedController::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
}

// Setting the step to None makes StartGame begin again with the dumping. The parts are reset
// whatever step had been reached, so a run may be cut short anywhere.
void KQGarBageBuriedController::ResetInfo() {
    _currentStep = BuriedStep::None;
    if (mDumping) mDumping->RestInfo();
    if (mBridge) mBridge->RestInfo();
    if (mSuccess) mSuccess->RestInfo();
    if (cache) cache->HiddenAll();
}

// The first press starts the dumping, and presses while the truck is tipping do nothing. The
// second test reads the step again, so a press also drives the bridge once dumping has ended.
void KQGarBageBuriedController::StartGame() {
    if (_currentStep == BuriedStep::None) {
        _currentStep = BuriedStep::StartDumping;
        DispatchSound(AudioSourceType::sound_yanmai1);
        if (mDumping) mDumping->Begin();
    }
    if (_currentStep == BuriedStep::StartBridge && mBridge) mBridge->OnLongPress();
}

void KQGarBageBuriedController::OnLongPress() {
    if (_currentStep == BuriedStep::StartBridge && mBridge) mBridge->OnLongPress();
}

void KQGarBageBuriedController::OnDumpingEnd() {
    _currentStep = BuriedStep::StartBridge;
    if (mBridge) mBridge->Begin();
}

// The tipped garbage is hidden before the crowd step begins.
void KQGarBageBuriedController::OnBridgeEnd() {
    _currentStep = BuriedStep::StartSuc;
    if (cache) cache->HiddenAll();
    if (mSuccess) mSuccess->Begin();
}

}  // namespace kerbside
