/*
 * Builds a timeline by placing tweens, gaps and callbacks into a SequenceCore held by the
 * TweenSystem. Calls that add a tween go through Place, which checks the sequence with Editable
 * and the child with Nestable, inserts the child and has the system adopt it. Gaps and callbacks
 * need only Editable. A refused item leaves the timeline as it was, and the call still returns the
 * sequence for chaining.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence Sequence::Create() { return Sequence(TweenSystem::Get().Add(std::make_unique<SequenceCore>())); }

SequenceCore* Sequence::Editable() const {
    auto* seq = static_cast<SequenceCore*>(Core());
    if (!seq) return nullptr;
    // A nested sequence is closed as well, because its parent took its length into account when it
    // was placed.
    if (seq->Started() || seq->parent) {
        Log::Warning("Sequence: items can only be added before the sequence plays");
        return nullptr;
    }
    return seq;
}

TweenCore* Sequence::Nestable(const Tween& tween) const {
    TweenCore* child = TweenSystem::Get().Find(tween.id());
    if (!child) return nullptr; // already over: nothing to nest
    if (child == Core() || child->parent) {
        Log::Warning("Sequence: a tween can be nested only once, and not in itself");
        return nullptr;
    }
    // An endless child has an infinite full duration, which would make the sequence's own duration
    // infinite.
    if (child->loops < 0) {
        Log::Warning("Sequence: an endless tween cannot be nested; it plays once");
        child->loops = 1;
    }
    return child;
}

Sequence& Sequence::Place(const Tween& tween, float at, bool prepend) {
    SequenceCore* seq = Editable();
    if (!seq) return *this;
    TweenCore* child = Nestable(tween);
    if (!child) return *this;
    // Shifting must come before the insert, or the new child would move too. Items at 0 and 1 with
    // a 0.5 s tween prepended go to 0.5 and 1.5, and the new one sits at 0.
    if (prepend) seq->ShiftAll(child->FullDuration());
    // Insert reads the child's delay and loops now; changing them later does not lengthen the
    // timeline.
    seq->Insert(at, child, nullptr);
    TweenSystem::Get().Adopt(*seq, *child);
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    const SequenceCore* seq = Editable();
    return seq ? Place(tween, seq->duration, false) : *this;
}

Sequence& Sequence::Prepend(const Tween& tween) { return Place(tween, 0, true); }

Sequence& Sequence::Join(const Tween& tween) {
    const SequenceCore* seq = Editable();
    return seq ? Place(tween, seq->LastInsertAt(), false) : *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) { return Place(tween, at, false); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* seq = Editable()) seq->AppendGap(std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    // The place Join uses shifts along with the items, so a Join after this still lines up with
    // the item added last.
    if (SequenceCore* seq = Editable()) seq->ShiftAll(std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    // A callback has no length, so a tween appended next starts at the same time.
    if (SequenceCore* seq = Editable()) seq->Insert(seq->duration, nullptr, std::move(cb));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback cb) {
    if (SequenceCore* seq = Editable()) seq->Insert(at, nullptr, std::move(cb));
    return *this;
}

} // namespace engine
