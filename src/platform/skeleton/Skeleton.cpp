/*
 * Joins a figure and its animation tracks into a node on the stage. Names are resolved in the
 * figure's data, playbacks go to the tracks, and each update advances the tracks, which write into
 * the pose that drawing then reads. Listeners of ended entries are gathered while tracks change
 * and called afterwards, so that they may set animations themselves.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/base/Journal.h"
#include "platform/base/Log.h"
#include "platform/skeleton/Figure.h"
#include "platform/skeleton/Track.h"

namespace vantry {

struct Skeleton::State {
    /// Null, and reported, when `things` has nothing of that name.
    template <class T>
    const T* find(const SkeletonData::ByName<T>& things, const char* kind, std::string_view thing) const {
        if (const auto found = things.find(thing); found != things.end()) return &found->second;
        if (!file.empty()) reportMissing(kind + (" \"" + std::string(thing) + "\" in " + file));
        return nullptr;
    }

    const Animation* findAnimation(std::string_view animation) const {
        return find(figure.getData().animations, "animation", animation);
    }

    /// Also makes sure that the track exists.
    std::shared_ptr<Playback> preparePlayback(int track, std::string_view animationName, bool loop) {
        const Animation* animation = findAnimation(animationName);
        if (!animation || !verify(track >= 0, "a skeleton has no track below 0")) return nullptr;
        // Tracks in between are created empty: track 2 on a fresh skeleton makes tracks 0, 1 and
        // 2.
        if (track >= std::ssize(tracks)) tracks.resize(track + 1);
        // The length starts as the animation's own; a handle can change it for this playing alone.
        return std::make_shared<Playback>(
            Playback{.animation = animation, .loops = loop, .endTime = animation->duration});
    }

    std::string file;  ///< Empty for a stand-in.
    Figure figure;
    // Keyed by the ordered pair, so a fade from one animation to another says nothing about the
    // way back.
    MixTable mixes;
    std::vector<Track> tracks;
};

Skeleton* Skeleton::create(const std::string& jsonFile, const std::string& atlasFile) {
    Skeleton* skeleton = createEmpty();
    // Set before loading; from here on, unknown names are reported.
    skeleton->state->file = jsonFile;
    return skeleton->state->figure.load(jsonFile, atlasFile) ? skeleton : nullptr;
}

Skeleton* Skeleton::createEmpty() {
    return make<Skeleton>();
}

Skeleton::Skeleton() : state(std::make_unique<State>()) {}

Skeleton::~Skeleton() = default;

TrackEntry Skeleton::setAnimation(int track, std::string_view animation, bool loop) {
    const auto playback = state->preparePlayback(track, animation, loop);
    // On an unknown name or a negative track, what is playing carries on.
    if (!playback) return {};

    EndListeners ended;
    state->tracks[track].set(playback, state->mixes, ended);
    // Runs once the track holds its new entry, since a listener may call back into this skeleton.
    notify(ended);
    return TrackEntry(playback);
}

TrackEntry Skeleton::queueAnimation(int track, std::string_view animation, bool loop) {
    const auto playback = state->preparePlayback(track, animation, loop);
    if (playback) state->tracks[track].enqueue(playback);
    return TrackEntry(playback);
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    const Animation* first = state->findAnimation(from);
    // Looked up even when the first is unknown, so that both missing names get reported.
    const Animation* second = state->findAnimation(to);
    if (first && second) state->mixes[{first, second}] = seconds;
}

std::vector<std::string> Skeleton::getTrackAnimations() const {
    std::vector<std::string> names;
    for (const Track& track : state->tracks) {
        // The position in the list is the track's number, so an idle track needs its empty name.
        names.push_back(track.getAnimation() ? track.getAnimation()->name : "");
    }
    return names;
}

Bone Skeleton::findBone(std::string_view bone) const {
    const std::size_t* index = state->find(state->figure.getData().bones, "bone", bone);
    return index ? Bone(state->figure.getPose(), *index) : Bone();
}

Slot Skeleton::findSlot(std::string_view slot) const {
    const std::size_t* index = state->find(state->figure.getData().slots, "slot", slot);
    return index ? Slot(state->figure.getPose(), *index) : Slot();
}

void Skeleton::setSkin(std::string_view skin) {
    if (const Skin* found = state->find(state->figure.getData().skins, "skin", skin)) {
        state->figure.setSkin(*found);
    }
}

Size Skeleton::getFigureSize() const {
    return state->figure.getData().size;
}

Rect Skeleton::getPoseBounds() const {
    return state->figure.getBounds({});
}

Rect Skeleton::getBoundingBox() const {
    return state->figure.getBounds(getNodeToParentTransform());
}

void Skeleton::onEnter() {
    // One that enters late in a frame is drawn before its first step.
    for (const Track& track : state->tracks) track.apply(*state->figure.getPose());
    scheduleUpdate();
    Drawable::onEnter();
}

void Skeleton::update(float dt) {
    EndListeners ended;
    // Lower tracks go first, so that higher ones write over them. Calling listeners inside this
    // loop could resize `tracks` while it is being walked.
    for (Track& track : state->tracks) track.advance(dt, *state->figure.getPose(), state->mixes, ended);
    notify(ended);
}

void Skeleton::draw(Renderer& renderer, const Transform& transform) {
    // The material comes without a texture because the figure sets one for each picture.
    state->figure.drawPictures(renderer, materialWith(nullptr), getDisplayedColor(), transform);
    if (drawsBones) state->figure.drawBones(renderer, getDisplayedColor().a, transform);
}

void Skeleton::notify(const std::vector<std::function<void()>>& listeners) {
    const RefPtr<Skeleton> alive = this;  // A listener may remove the node, and the next still use it.
    // The list belongs to the caller's own call, so a listener that sets an animation fills and
    // runs another one.
    for (const auto& listener : listeners) listener();
}

}  // namespace vantry
