/*
 * Checks skeletons from their files to their pixels: posing, tracks and mixes, bad input and
 * drawing. The fixture writes one small figure, its atlas and its sheet, and puts the loaded
 * skeleton on a stage. Tests either call update with exact times or let the stage run frames, then
 * read the root's x, the hand's position or the glove's pixels. The animations "out" and "far"
 * move the root over ranges that do not meet, so its x tells which of them is at work and how far
 * along it is.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/io/FileUtils.h"
#include "platform/render/ClippingNode.h"
#include "support/Allocations.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

// A region gives x, y, width and height in pixels, then a name that may contain spaces. The sheet
// is 20 by 8, so the mitten ends exactly at its right edge.
const std::string atlasText = R"(# Each letter of the sheet is four pixels a side.
image sheet.png
region 0 0 8 8 left glove

region 12 0 8 8 mitten
)";

// An arm, stretched to twice its length, points up from (10, 20) to a hand. A glove hangs apart, on a post.
const std::string armText = R"({
  "size": [100, 200],
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 20, "rotation": 90, "scaleX": 2, "length": 15},
    {"name": "hand", "parent": "arm", "x": 15},
    {"name": "post", "parent": "root", "x": 40, "y": 40}
  ],
  "slots": [{"name": "glove", "bone": "post", "attachment": "glove"}],
  "skins": {
    "default": {"glove": {"glove": {"region": "left glove"}, "mitten": {"width": 20, "x": 5}}},
    "winter": {"glove": {"glove": {"region": "mitten"}}}
  },
  "animations": {
    "out": {"timelines": [{"bone": "root", "translate": [{"time": 0, "value": [0, 0]},
                                                         {"time": 1, "value": [100, 0]}]}]},
    "far": {"timelines": [{"bone": "root", "translate": [{"time": 0, "value": [1000, 0]},
                                                         {"time": 2, "value": [1200, 0]}]}]},
    "still": {"duration": 1},
    "instant": {},
    "spin": {"timelines": [{"bone": "arm", "rotate": [{"time": 0, "value": 0}, {"time": 4, "value": 360}]}]},
    "left": {"duration": 9, "timelines": [{"bone": "root", "rotate": [{"time": 0, "value": 170}]}]},
    "right": {"duration": 9, "timelines": [{"bone": "root", "rotate": [{"time": 0, "value": -170}]}]},
    "reach": {"timelines": [{"bone": "arm",
      "translate": [{"time": 0, "value": [0, 0], "curve": "stepped"}, {"time": 1, "value": [5, 0]}],
      "scale": [{"time": 1, "value": [1, 1], "curve": [0, 1, 0, 1]}, {"time": 2, "value": [2, 1]}]}]},
    "change": {"timelines": [{"slot": "glove",
      "color": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 2, "value": [1, 1, 1, 0]}],
      "attachment": [{"time": 0, "value": "mitten"}, {"time": 1, "value": null}]}]}
  }
})";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Replaces the first occurrence only. The text must contain it, since replace throws when find
    // has come back empty-handed.
    return text.replace(text.find(from), from.size(), to);
}

class SkeletonTest : public Test {
protected:
    SkeletonTest() {
        FileUtils::instance().setAssetsFolder(assets.path());
        assets.write("figures/sheet.png", imageOf({"RG.WW", "B..WW"}, 4).encodePng());
        skeleton = stage.add(load(armText, atlasText));
    }

    // The same two file names are written over each time, so a second load sees the new contents.
    // Gives null when the files are refused.
    Skeleton* load(const std::string& json, const std::string& atlas) {
        assets.write("figures/arm.json", json);
        assets.write("figures/arm.atlas", atlas);
        return Skeleton::create("figures/arm.json", "figures/arm.atlas");
    }

    float rootX() const { return skeleton->findBone("root").getX(); }
    Vec2 hand() const { return skeleton->findBone("hand").getWorldPosition(); }

    /// The glove's quarters: top left, top right, bottom left, bottom right.
    std::vector<Pixel> glove() {
        // The post stands at (40, 40) with a picture of 8 by 8 centred on it, so 2 pixels to
        // either side is the middle of a quarter.
        return {stage.pixelAt({38, 42}), stage.pixelAt({42, 42}), stage.pixelAt({38, 38}),
                stage.pixelAt({42, 38})};
    }

    std::function<void()> note(std::string name) {
        // The name is copied because the listener runs long after this call has returned.
        return [this, name] { ended.push_back(name); };
    }

    TempFolder assets;
    PixelStage stage;
    Skeleton* skeleton = nullptr;
    std::vector<std::string> ended;
};

// Poses

TEST_F(SkeletonTest, TimelinesMoveBonesFromTheirSetUpPose) {
    // The hand sits 15 along an arm of double length that points up: 20 + 2 * 15 = 50.
    EXPECT_THAT(hand(), IsAt(10, 50));
    // Keys work on top of the set-up pose: rotations are added to it and scales multiply it. At
    // 1.125 the arm has moved 5 to the right and its scale is 2 * (1 + 7/8) = 3.75, so the hand is
    // at 20 + 15 * 3.75 = 76.25. After a quarter of "spin" the arm stands at 90 + 90 = 180
    // degrees, and the hand is 30 to the left of it.
    const struct {
        const char* animation;
        float time;
        Vec2 hand;
    } cases[] = {
        {"reach", 0.9f, {10, 50}},        // The step has not come, and the scale has its first key's value.
        {"reach", 1.125f, {15, 76.25f}},  // Halfway along this curve, x is 1/8 and y is 7/8.
        {"reach", 5, {15, 80}},          {"spin", 1, {-20, 20}}, {"spin", 3, {40, 20}},
    };
    for (const auto& [animation, time, expected] : cases) {
        // A fresh skeleton starts each case from the set-up pose. It is not put on the stage, so
        // time passes for it through update alone.
        skeleton = load(armText, atlasText);
        skeleton->setAnimation(0, animation, false);
        skeleton->update(time);
        EXPECT_THAT(hand(), IsAt(expected.x, expected.y)) << animation << " at " << time;
    }
}

TEST_F(SkeletonTest, WrittenValuesHoldUntilATimelineKeysThem) {
    skeleton->setAnimation(0, "out", true);
    skeleton->findBone("arm").setRotation(0);
    skeleton->findBone("root").setX(-500);
    skeleton->findSlot("glove").setAlpha(0.25f);
    stage.wait(0.5);
    // "out" keys the root, so the written -500 gives way to 50. Nothing keys the arm's rotation,
    // so it keeps pointing right and the hand is 10 + 30 further on.
    EXPECT_THAT(hand(), IsAt(50 + 40, 20));
    EXPECT_EQ(skeleton->findSlot("glove").getAlpha(), 0.25f);

    skeleton->setAnimation(1, "change", false);
    skeleton->update(0.5f);
    // The colour fades over 2 seconds, so after half a second a quarter is gone, and the written
    // 0.25 no longer counts.
    EXPECT_FLOAT_EQ(skeleton->findSlot("glove").getAlpha(), 0.75f);
}

TEST_F(SkeletonTest, BoundingBoxFollowsThePicturesAndTheNode) {
    EXPECT_EQ(skeleton->getBoundingBox(), (Rect{{36, 36}, {8, 8}}));

    skeleton->setPosition({100, 0});
    skeleton->setScaleX(-2);
    skeleton->setSkin("winter");  // Has no mitten of its own.
    skeleton->setAnimation(0, "change", false);
    skeleton->update(0.5f);
    // The default skin's mitten steps in. It is 20 wide around x 40 + 5, which gives 35 to 55, and
    // it keeps its region's height of 8.
    EXPECT_EQ(skeleton->getPoseBounds(), (Rect{{35, 36}, {20, 8}}));
    // Scaling by -2 and moving by 100 turns 35 into 30 and 55 into -10. The edges change places,
    // and the size must still come out positive.
    EXPECT_EQ(skeleton->getBoundingBox(), (Rect{{-10, 36}, {40, 8}}));

    // At one second the attachment becomes null, and without pictures the box is empty.
    skeleton->update(0.5f);
    EXPECT_EQ(skeleton->getBoundingBox().size, Size{});
}

TEST_F(SkeletonTest, IsPosedOnEnteringAndStepsAgainAfterAMove) {
    skeleton->setAnimation(0, "out", false).setTime(0.25f);
    skeleton->moveToParent(stage.add(Node::create()));
    // No frame has run since the move, so the pose must have been applied on entering.
    EXPECT_FLOAT_EQ(rootX(), 25);
    stage.wait(0.25);
    EXPECT_NEAR(rootX(), 50, 0.01);
}

// Tracks

TEST_F(SkeletonTest, ASinglePassEndsOnceAndItsLastPoseStays) {
    const TrackEntry entry = skeleton->setAnimation(1, "out", false).setEndTime(0.75f).onEnd(note("out"));
    skeleton->update(0.5f);
    EXPECT_THAT(skeleton->getTrackAnimations(), ElementsAre("", "out"));
    EXPECT_THAT(ended, IsEmpty());

    // This step would reach 1, past the end time of 0.75, so the pose stops at 75.
    skeleton->update(0.5f);
    // The entry is over. Its handle may still be used but must neither revive the track nor move
    // the pose.
    entry.setTime(0).setTimeScale(1);
    skeleton->update(0.5f);
    EXPECT_FLOAT_EQ(rootX(), 75);
    EXPECT_THAT(skeleton->getTrackAnimations(), ElementsAre("", ""));
    skeleton->setAnimation(1, "still", false);
    EXPECT_THAT(ended, ElementsAre("out"));
}

TEST_F(SkeletonTest, AQueuedEntryWaitsForTheRunningPassAndGetsTheRestOfTheStep) {
    // The track is empty, so the queued entry starts at once.
    skeleton->queueAnimation(0, "out", true).setTimeScale(2).onEnd(note("out"));
    skeleton->update(1.25f);
    skeleton->queueAnimation(0, "instant", true).onEnd(note("instant"));
    skeleton->queueAnimation(0, "far", true);
    skeleton->update(0.125f);
    // At double speed 1.375 seconds make 2.75, which is 0.75 into the third pass. The entries
    // queued behind it must wait for that pass to end.
    EXPECT_FLOAT_EQ(rootX(), 75);

    skeleton->update(0.625f);
    // The pass needs another 0.125 seconds. "instant" takes no time even though it loops, and the
    // remaining 0.5 seconds go to "far": 1000 + 200 * 0.5 / 2 = 1050.
    EXPECT_FLOAT_EQ(rootX(), 1050);
    EXPECT_THAT(ended, ElementsAre("out", "instant"));
}

TEST_F(SkeletonTest, SettingEndsTheRunningEntryAndDropsTheQueue) {
    skeleton->setAnimation(0, "out", true).onEnd(note("out"));
    skeleton->queueAnimation(0, "far", true).onEnd(note("far"));
    skeleton->setAnimation(0, "still", false);
    // "far" was still queued, so it is dropped without telling its listener.
    EXPECT_THAT(ended, ElementsAre("out"));

    skeleton->update(5);
    EXPECT_THAT(skeleton->getTrackAnimations(), ElementsAre(""));
    EXPECT_THAT(ended, ElementsAre("out"));
}

TEST_F(SkeletonTest, EntriesFreezeJumpAndRunBackwards) {
    const TrackEntry entry = skeleton->setAnimation(0, "out", true).setTime(0.5f).setTimeScale(0);
    skeleton->queueAnimation(0, "far", true);
    // A time scale of 0 holds the pass open, so the queued entry cannot start however long it
    // waits.
    skeleton->update(10);
    EXPECT_FLOAT_EQ(rootX(), 50);

    entry.setTimeScale(1);
    skeleton->update(-0.75f);
    // The time itself may go below zero; for a looping entry the pose wraps round, so -0.25 shows
    // what 0.75 shows.
    EXPECT_FLOAT_EQ(entry.getTime(), -0.25f);
    EXPECT_FLOAT_EQ(rootX(), 75);

    const TrackEntry last = skeleton->setAnimation(0, "far", false).onEnd(note("far"));
    // Jumping to the end does not end the entry by itself; the next step does, and it still
    // applies the last pose.
    last.setTime(last.getEndTime());
    stage.runFrames(1);
    EXPECT_FLOAT_EQ(rootX(), 1200);
    EXPECT_THAT(ended, ElementsAre("far"));
}

TEST_F(SkeletonTest, HigherTracksWinEvenOnTheirLastFrame) {
    skeleton->setAnimation(2, "out", false);
    skeleton->setAnimation(0, "far", true);
    skeleton->update(1);
    // "out" ends with this very step, yet its last frame still covers the lower track. The step
    // after that leaves the root to "far", 1.5 seconds in.
    EXPECT_FLOAT_EQ(rootX(), 100);
    skeleton->update(0.5f);
    EXPECT_FLOAT_EQ(rootX(), 1150);
}

TEST_F(SkeletonTest, MixesCrossFadeOneOrderedPairWithoutAJump) {
    skeleton->setMix("out", "far", 1);
    skeleton->setMix("far", "still", 1);
    skeleton->setAnimation(0, "out", true);
    skeleton->update(0.25f);
    skeleton->setAnimation(0, "far", true);
    skeleton->update(0.5f);
    // Both animations go on during the mix: "out" has reached 0.75 and "far" 0.5, and halfway
    // through they count equally.
    EXPECT_FLOAT_EQ(rootX(), (75 + 1050) / 2.0f);

    skeleton->setAnimation(0, "still", true);  // Interrupts the mix, which goes on underneath.
    skeleton->update(0.25f);
    EXPECT_FLOAT_EQ(rootX(), 0.75f * 1075);

    skeleton->setAnimation(0, "far", true);
    skeleton->setAnimation(0, "out", true);
    skeleton->update(0.25f);
    // A mix was set from "out" to "far" but not the other way, so this change is immediate and the
    // root stands at 25.
    EXPECT_FLOAT_EQ(rootX(), 25);
}

TEST_F(SkeletonTest, MixesTurnTheShortWay) {
    skeleton->setMix("left", "right", 1);
    skeleton->setAnimation(0, "left", true);
    skeleton->setAnimation(0, "right", true);
    skeleton->update(0.5f);
    // From 170 to -170 degrees the short way is 20 degrees across 180, so halfway the figure
    // stands on its head. The long way would pass through 0 and leave the hand at (10, 50).
    EXPECT_THAT(hand(), IsAt(-10, -50));
}

TEST_F(SkeletonTest, EndListenersMaySetAnimationsAndRemoveTheSkeleton) {
    const Bone root = skeleton->findBone("root");
    TrackEntry kept;
    // Both entries end in the same step. If this listener runs first, the other one still uses the
    // skeleton, so leaving the stage must not destroy it before the step is over.
    skeleton->setAnimation(0, "still", false).onEnd([&] { skeleton->removeFromParent(); });
    skeleton->setAnimation(1, "still", false).onEnd([&] {
        // Track 40 lies far beyond those in use, so the tracks have to grow while their listeners
        // are being called.
        kept = skeleton->setAnimation(40, "far", false).onEnd(note("far"));
    });
    stage.wait(4);

    root.setX(1);
    // The handles still work after the skeleton has left the stage. The end time is in the
    // animation's own seconds, so doubling the speed does not halve it.
    EXPECT_EQ(kept.setTimeScale(2).getEndTime(), 2);
    EXPECT_THAT(root.getWorldPosition(), IsAt(1, 0));
    // "far" takes 2 seconds and 4 have passed on the stage, but the removed skeleton no longer
    // gets steps.
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(SkeletonTest, PlayingAndDrawingAllocateNothing) {
    // The mix lasts 5 seconds, so it is still going on during the second of play that is measured.
    // "out" starts a new pass within that second too.
    skeleton->setMix("left", "right", 5);
    skeleton->setAnimation(0, "left", true);
    skeleton->setAnimation(0, "right", true);
    skeleton->setAnimation(1, "out", true);
    skeleton->setPosition({64, 64});
    const auto play = [&] {
        stage.wait(1);
        stage.draw();
    };
    play();
    EXPECT_EQ(countAllocations(play), 0);
}

// Bad input

TEST_F(SkeletonTest, UnknownNamesGiveHarmlessHandlesAndAreReported) {
    skeleton->setAnimation(0, "out", true);
    // An empty skeleton has to answer in the same way as a loaded one, down to calls chained on a
    // handle that stands for nothing.
    for (Skeleton* asked : {skeleton, Skeleton::createEmpty()}) {
        EXPECT_FALSE(asked->setAnimation(0, "fly", true).setTimeScale(2).onEnd(note("fly")));
        EXPECT_EQ(asked->findBone("wing").getWorldPosition(), Vec2{});
        asked->findSlot("feather").setAlpha(1);
        asked->setSkin("summer");
    }
    // A failed call leaves the running animation on its track.
    EXPECT_THAT(skeleton->getTrackAnimations(), ElementsAre("out"));

    std::vector<std::string> missing;
    for (const Value& entry : stage.journal("missing")) missing.push_back(entry["what"].asString());
    // Eight lookups fail, four on each skeleton, but four entries are expected.
    EXPECT_THAT(missing, ElementsAre("animation \"fly\" in figures/arm.json", HasSubstr("bone \"wing\""),
                                     HasSubstr("slot \"feather\""), HasSubstr("skin \"summer\"")));
}

TEST_F(SkeletonTest, MalformedFilesAreRefusedByName) {
    const auto expectRefusal = [&](const std::string& json, const std::string& atlas, const char* file) {
        // GoogleTest allows one capture of stderr at a time, so it is fetched again before the
        // next case starts one.
        internal::CaptureStderr();
        const Skeleton* loaded = load(json, atlas);
        EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr(file));
        EXPECT_EQ(loaded, nullptr);
    };
    using Damage = std::initializer_list<std::pair<std::string, std::string>>;

    // The first row is valid JSON of the wrong kind and the second breaks the syntax. Then come a
    // bone that is its own parent, a name used twice, references to nothing, and a number in place
    // of a name. The last rows hold a number too large for a float, a key that goes back in time,
    // a negative duration, a pair with one value and an unknown curve.
    for (const auto& [from, to] : Damage{{armText, "[]"},
                                         {"\"animations\": {", ""},
                                         {R"("parent": "arm")", R"("parent": "hand")"},
                                         {R"("name": "hand")", R"("name": "arm")"},
                                         {R"("bone": "post")", R"("bone": "pole")"},
                                         {R"("slot": "glove")", R"("slot": "sock")"},
                                         {R"("bone": "root")", R"("bone": 7)"},
                                         {"left glove", "right glove"},
                                         {R"("x": 15)", R"("x": 1e300)"},
                                         {R"("time": 4)", R"("time": -4)"},
                                         {R"("duration": 1)", R"("duration": -1)"},
                                         {"[100, 0]", "[100]"},
                                         {"stepped", "bouncy"}}) {
        // Names the replacement in the output, since the cases share one expectation.
        SCOPED_TRACE(to);
        expectRefusal(replaced(armText, from, to), atlasText, "figures/arm.json");
    }
    // At x 13 the region would end at 21, one pixel beyond the sheet. The other rows leave out the
    // image, name an absent one, or give a region a negative width, too few numbers or an unknown
    // keyword.
    for (const auto& [from, to] : Damage{{"image sheet.png", ""},
                                         {"sheet.png", "absent.png"},
                                         {"12 0 8 8", "13 0 8 8"},
                                         {"12 0 8 8", "12 0 -8 8"},
                                         {"12 0 8 8", "12 0 8"},
                                         {"region 12", "area 12"}}) {
        SCOPED_TRACE(to);
        expectRefusal(armText, replaced(atlasText, from, to), "figures/arm.atlas");
    }
}

// Pixels

TEST_F(SkeletonTest, DrawsItsPicturesUprightOnTheirBones) {
    using namespace pixels;
    EXPECT_THAT(glove(), ElementsAre(IsColor(red), IsColor(green), IsColor(blue), IsColor(black)));
    skeleton->findBone("post").setRotation(90);
    // A quarter turn counterclockwise brings the right side to the top, so green moves to the top
    // left and the clear quarter, seen as black, to the top right.
    EXPECT_THAT(glove(), ElementsAre(IsColor(green), IsColor(black), IsColor(red), IsColor(blue)));

    skeleton->setSkin("winter");
    skeleton->setColor({255, 0, 255});
    skeleton->setOpacity(128);
    skeleton->findSlot("glove").setAlpha(0.5f);
    // The skin's white mitten shows the tint alone. Node opacity and slot alpha multiply: 128 /
    // 255 * 0.5 is about a quarter, or 64 of 255.
    EXPECT_THAT(glove(), Each(IsColor({64, 0, 64, 255})));
}

TEST_F(SkeletonTest, DrawsItsBonesWhenAsked) {
    EXPECT_EQ(stage.pixelAt({10, 35}), pixels::black);
    skeleton->setDrawBones(true);
    // The point is halfway up the arm, which runs from (10, 20) to (10, 50). The one checked below
    // lies where the arm would be without its rotation.
    EXPECT_NE(stage.pixelAt({10, 35}), pixels::black);
    EXPECT_EQ(stage.pixelAt({25, 20}), pixels::black);
}

TEST_F(SkeletonTest, ClipsByItsDrawnShapeAsAnInvisibleStencil) {
    // The reference keeps the skeleton alive between leaving the stage and becoming a stencil.
    const RefPtr<Skeleton> stencil = skeleton;
    stencil->removeFromParent();
    // Its opacity must not matter to the stencil, which goes by the shape of its pictures.
    stencil->setOpacity(0);
    auto* clipper = stage.add(ClippingNode::create());
    clipper->setStencil(stencil);
    clipper->setAlphaThreshold(0);
    clipper->addChild(solidSprite({{}, {64, 64}}, pixels::white));

    using namespace pixels;
    // With a threshold of 0 the glove's clear quarter lets nothing through, so the clip follows
    // the picture and not its rectangle.
    EXPECT_THAT(glove(), ElementsAre(white, white, white, black));
    EXPECT_EQ(stage.pixelAt({20, 20}), black);
}

}  // namespace
}  // namespace vantry
