#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Json.h"

namespace vantry {
namespace {

/// Turns a document into skeleton data. It notes the first fault and reads on with harmless values, so that
/// the steps need not check on each other.
class SkeletonReader {
public:
    SkeletonReader(const Value& document, const Atlas& atlas) : atlas(atlas) {
        expect(document.isMap(), "not a JSON object");
        const Vec2 size = point(document["size"]);
        data.size = {size.x, size.y};
        // Bones come before slots, which name them, and both before skins and animations.
        // Animations also need the setup pose, since bone keys are relative to it.
        for (const Value& bone : list(document["bones"])) readBone(bone);
        for (const Value& slot : list(document["slots"])) readSlot(slot);
        for (const auto& [name, skin] : members(document["skins"])) readSkin(name, skin);
        for (const auto& [name, animation] : members(document["animations"])) readAnimation(name, animation);
    }

    SkeletonData data;
    std::string fault;

private:
    using Names = SkeletonData::ByName<std::size_t>;

    bool expect(bool condition, std::string_view complaint, std::string_view subject = {}) {
        if (!condition && fault.empty()) fault.append(complaint).append(subject);
        return condition;
    }

    // Values

    const ValueVector& list(const Value& value) {
        // An absent list is no fault; a value of another type is.
        expect(value.isNull() || value.isVector(), "expected a list");
        return value.asVector();
    }

    const ValueMap& members(const Value& value) {
        expect(value.isNull() || value.isMap(), "expected an object");
        return value.asMap();
    }

    float number(const Value& value) {
        constexpr double largest = 1e9;
        // The comparison also turns down NaN and infinity. A value of 2e9 is a fault and reads as
        // 0.
        const bool usable = value.isNumber() && std::abs(value.asDouble()) <= largest;
        return expect(usable, "expected a number") ? value.asFloat() : 0;
    }

    // The fallback serves absent values only; a text in place of a number is still a fault.
    float number(const Value& value, float fallback) { return value.isNull() ? fallback : number(value); }
    float fraction(const Value& value) { return std::clamp(number(value), 0.0f, 1.0f); }
    Vec2 point(const Value& value) { return {number(value[0]), number(value[1])}; }

    ColorF color(const Value& value) {
        return {fraction(value[0]), fraction(value[1]), fraction(value[2]), fraction(value[3])};
    }

    Placement placement(const Value& value) {
        return {{number(value["x"], 0), number(value["y"], 0)},
                number(value["rotation"], 0),
                {number(value["scaleX"], 1), number(value["scaleY"], 1)}};
    }

    Curve curve(const Value& value) {
        if (value.isNull()) return {};
        if (value == Value("stepped")) return {Curve::Shape::stepped};
        // The first coordinate of each control point is held to 0 to 1; the second is free, so a
        // curve may overshoot.
        return {Curve::Shape::bezier,
                {fraction(value[0]), number(value[1])},
                {fraction(value[2]), number(value[3])}};
    }

    // Names

    void declare(Names& names, const Value& name) {
        // The size is taken before the insertion, so the third name gets 2. One bone or slot is
        // appended for each name declared, which makes this number its index in the setup pose.
        const bool isNew = name.isString() && names.emplace(name.asString(), names.size()).second;
        expect(isNew, "absent or repeated name: ", name.asString());
    }

    std::optional<std::size_t> find(const Names& names, const std::string& name) {
        const auto found = names.find(name);
        if (!expect(found != names.end(), "unknown bone or slot: ", name)) return std::nullopt;
        return found->second;
    }

    // Gives a pair of slot and name the same number wherever it turns up, be it in a slot, a skin
    // or a timeline. The first pair gets 0, and one name on two slots gets two numbers. A null
    // name means that the slot shows nothing.
    std::optional<std::size_t> attachmentNumber(std::size_t slot, const Value& name) {
        if (name.isNull()) return std::nullopt;
        return attachmentNumbers.try_emplace({slot, name.asString()}, attachmentNumbers.size()).first->second;
    }

    // The figure

    void readBone(const Value& value) {
        BonePose& bone = data.setupPose.bones.emplace_back();
        // Looked up before this bone declares its own name, so a parent must be an earlier bone
        // and cannot be the bone itself. `Pose::updateWorldTransforms` depends on that order.
        if (!value["parent"].isNull()) bone.parent = find(data.bones, value["parent"].asString());
        bone.length = number(value["length"], 0);
        bone.local = placement(value);
        declare(data.bones, value["name"]);
    }

    void readSlot(const Value& value) {
        SlotPose& slot = data.setupPose.slots.emplace_back();
        // Index 0 only stands in here: `find` has already noted the fault.
        slot.bone = find(data.bones, value["bone"].asString()).value_or(0);
        if (!value["color"].isNull()) slot.color = color(value["color"]);
        // The slot is not declared yet, so the size of the map is its own index.
        slot.attachment = attachmentNumber(data.slots.size(), value["attachment"]);
        declare(data.slots, value["name"]);
    }

    void readSkin(const std::string& skinName, const Value& value) {
        Skin& skin = data.skins[skinName];
        for (const auto& [slotName, attachments] : members(value)) {
            const std::size_t slot = find(data.slots, slotName).value_or(0);
            for (const auto& [name, attachment] : members(attachments)) {
                // The name is a string and not null, so there is a number to dereference.
                skin[*attachmentNumber(slot, name)] = readAttachment(name, attachment);
            }
        }
    }

    Attachment readAttachment(const std::string& name, const Value& value) {
        // Without a region of its own, an attachment uses the one that bears its name.
        const std::string regionName = value["region"].isNull() ? name : value["region"].asString();
        const auto found = atlas.regions.find(regionName);
        if (!expect(found != atlas.regions.end(), "the atlas has no region ", regionName)) return {};

        const Atlas::Region& region = found->second;
        // Half sizes put the picture's centre at the origin: 40 by 20 gives corners from (-20,
        // -10) to (20, 10). With a placement of x 5 they then run from -15 to 25.
        const float x = number(value["width"], region.pixels.size.width) / 2;
        const float y = number(value["height"], region.pixels.size.height) / 2;
        Attachment attachment{region, {{{-x, -y}, {x, -y}, {x, y}, {-x, y}}}};
        const Transform toBone = placement(value).toTransform();
        // Done once at loading, so that drawing has only the bone's transform left to apply.
        for (Vec2& corner : attachment.corners) corner = toBone.apply(corner);
        return attachment;
    }

    // Its movements

    void readAnimation(const std::string& name, const Value& value) {
        Animation& animation = data.animations[name];
        animation.name = name;
        // Otherwise a long animation would stretch the default duration of the next.
        lastKeyTime = 0;
        for (const Value& timeline : list(value["timelines"])) {
            if (timeline["slot"].isNull()) {
                readBoneTimelines(timeline, animation);
            } else {
                readSlotTimelines(timeline, animation);
            }
        }
        // Without a given duration, the animation ends at its latest key in any timeline.
        animation.duration = number(value["duration"], lastKeyTime);
        expect(animation.duration >= 0, "negative duration in ", name);
    }

    void readBoneTimelines(const Value& value, Animation& animation) {
        const auto bone = find(data.bones, value["bone"].asString());
        if (!bone) return;
        // Bone keys are stored as final values. Rotation and position add to the setup, scale
        // multiplies it: setup rotation 30 with key 15 gives 45, setup scale 2 with key 0.5 gives
        // 1.
        const Placement& setup = data.setupPose.bones[*bone].local;
        readKeys(value["rotate"], *bone, animation.rotations,
                 [&](const Value& key) { return setup.rotation + number(key); });
        readKeys(value["translate"], *bone, animation.positions,
                 [&](const Value& key) { return setup.position + point(key); });
        readKeys(value["scale"], *bone, animation.scales,
                 [&](const Value& key) { return setup.scale * point(key); });
    }

    void readSlotTimelines(const Value& value, Animation& animation) {
        const auto slot = find(data.slots, value["slot"].asString());
        if (!slot) return;
        // Slot keys replace the setup values instead of building on them.
        readKeys(value["color"], *slot, animation.colors, [&](const Value& key) { return color(key); });
        readKeys(value["attachment"], *slot, animation.attachments,
                 [&](const Value& key) { return attachmentNumber(*slot, key); });
    }

    template <class T>
    void readKeys(const Value& keys, std::size_t target, std::vector<Timeline<T>>& timelines,
                  auto readValue) {
        // Leaves no timeline without keys in the animation.
        if (list(keys).empty()) return;
        Timeline<T>& timeline = timelines.emplace_back();
        timeline.target = target;
        float earliest = 0;
        for (const Value& key : keys.asVector()) {
            const float time = number(key["time"]);
            // `exchange` yields the previous key's time. Times 0, 0.5, 0.5 pass; 0.5, 0.2 do not,
            // nor does a first key below 0.
            expect(time >= std::exchange(earliest, time), "keys out of order");
            timeline.keys.push_back({time, readValue(key["value"]), curve(key["curve"])});
            lastKeyTime = std::max(lastKeyTime, time);
        }
    }

    const Atlas& atlas;
    // Shared by the whole document, so that a slot's number means the same attachment in each
    // skin.
    std::map<std::pair<std::size_t, std::string>, std::size_t> attachmentNumbers;
    float lastKeyTime = 0;
};

}  // namespace

std::optional<SkeletonData> SkeletonData::read(const std::string& file, const Atlas& atlas) {
    const auto text = FileUtils::instance().read(file);
    SkeletonReader reader(Json::parse(text.value_or("")), atlas);
    if (reader.fault.empty()) return std::move(reader.data);
    // Without any text the reader's complaint would mislead, so the log blames the file instead.
    logLine("%s: %s", file.c_str(), text ? reader.fault.c_str() : "cannot be read");
    return std::nullopt;
}

}  // namespace vantry
