/*
 * Settles the local purse after an online battle and tells the scene when the app is paused during
 * one. win() and lose() only work out the new amount in kaneGO and leave a sign in
 * okane_plus_minus; over() reads that sign and starts settle(), which counts the purse to kaneGO
 * and then saves. XmyKane() uses the same counter without saving. Both share counting_, so a new
 * count stops the one before.
 */
#include "online/settlement.h"

#include <cmath>
#include <cstdlib>

#include "common/numbers.h"
#include "online/cloud.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/script/variables.h"

namespace felumora {
namespace {

constexpr int mostMoney = 9999999;
constexpr float paymentSeconds = 0.55f;

// Money is a whole amount from 0 to the most a purse holds, whatever a variable says.
int wholeMoney(const std::optional<Value>& read) {
    if (!read) return 0;
    // 12.9 becomes 12 and -3 becomes 0. Clamping ahead of toInt keeps huge values within an int.
    return toInt(clampTo(std::floor(asNumber(*read)), 0, mostMoney));
}

int half(int amount) {
    return roundToInt(static_cast<float>(amount) * 0.5f);
}

}  // namespace

int OLbattle::money() const {
    return wholeMoney(okane.Read(engine()));
}

int OLbattle::rivalMoney() const {
    return wholeMoney(okane_rival.Read(engine()));
}

void OLbattle::writeMoney(int amount) {
    okane.Write(engine(), number(amount));
}

void OLbattle::writeSign(int sign) {
    okane_plus_minus.Write(engine(), number(sign));
}

void OLbattle::awake() {
    method("OLbattle_new", [this] { OLbattle_new(); });
    method("win", [this] { win(); });
    method("lose", [this] { lose(); });
    method("over", [this] { over(); });
    method("XmyKane", [this] { XmyKane(); });
}

void OLbattle::OLbattle_new() {
    kaneGO = 0;
    writeSign(0);
}

void OLbattle::win() {
    okane_old = money();
    okane_r = rivalMoney();
    if (okane_r < 1) {
        writeSign(0);
        return;
    }
    // With 1000 held and a rival at 300, kanehalf is 150 and kaneGO 1150. A single coin is taken
    // whole instead of being halved.
    kanehalf = okane_r == 1 ? 1 : half(okane_r);
    kaneGO = std::min(okane_old + kanehalf, mostMoney);
    writeSign(1);
}

void OLbattle::lose() {
    okane_old = money();
    if (okane_old < 1) {
        writeSign(0);
        return;
    }
    kanehalf = okane_old == 1 ? 1 : half(okane_old);
    kaneGO = okane_old - kanehalf;
    writeSign(-1);
}

void OLbattle::over() {
    const auto sign = okane_plus_minus.Read(engine());
    if (!sign || asInt(*sign) == 0) {
        if (save) save->Run();
        return;
    }
    okane_old = money();
    // Cleared before the count starts, so a second call finds 0 and just runs save instead of
    // settling the same battle again.
    writeSign(0);
    difference = std::abs(okane_old - kaneGO);
    // The time grows with the amount: no difference takes minDuration, and one equal to maxRange
    // takes maxDuration.
    duration = minDuration + (maxDuration - minDuration) * static_cast<float>(difference) / maxRange;
    stopRoutine(counting_);
    counting_ = startRoutine(settle(okane_old, kaneGO, duration, true));
}

void OLbattle::XmyKane() {
    okane_old = money();
    okane_r = rivalMoney();
    // A purse never goes below empty, however much the rival holds.
    kaneGO = std::max(okane_old - okane_r, 0);
    stopRoutine(counting_);
    counting_ = startRoutine(settle(okane_old, kaneGO, paymentSeconds, false));
}

// Writes every whole amount it passes, so the shown money runs like a counter; the clamp lands the last frame
// exactly on the new amount.
FrameRoutine OLbattle::settle(int from, int to, float seconds, bool saving) {
    savePending_ = saving;
    if (saving) okane_increasing.Write(engine(), Value(true));
    int shown = from;
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += engine().clock().deltaTime();
        const int value =
            floorToInt(blend(static_cast<float>(from), static_cast<float>(to), progress(elapsed, seconds)));
        if (value != shown) {
            shown = value;
            writeMoney(value);
        }
        co_await nextFrame();
    }
    if (shown != to) writeMoney(to);
    // Cleared before finishSettling(), so a quit after this point finds no count to complete and
    // does not save twice.
    counting_ = {};
    if (saving) finishSettling();
    co_yield 0;
}

void OLbattle::finishSettling() {
    savePending_ = false;
    if (save) save->Run();
    okane_increasing.Write(engine(), Value(false));
}

void OLbattle::onApplicationQuit() {
    if (!counting_) return;
    stopRoutine(counting_);
    counting_ = {};
    // The final amount is written before the save list runs, so a half-counted sum is not what
    // gets saved.
    writeMoney(kaneGO);
    if (savePending_) finishSettling();
}

bool MyOnApplicationPauseController::readFlag(const VariableRef& flag) const {
    const auto read = flag.Read(engine());
    return read && asBool(*read);
}

void MyOnApplicationPauseController::onApplicationPause(bool pausedNow) {
    auto* cloud = OnlineCloud::find(engine());
    auto* client = cloud ? cloud->multiplayerIfMade() : nullptr;
    if (!client || !client->inRoom()) return;
    if (!readFlag(GameStart) || readFlag(GameOver)) return;
    // Written before the list runs, so its steps can already read the new state.
    NOFocus.Write(engine(), Value(pausedNow), objectRef());
    const bool second = readFlag(checkIMP2);
    ActionList* list = pausedNow ? (second ? paused2 : paused) : (second ? back2 : back);
    if (list) list->Run();
}

}  // namespace felumora
