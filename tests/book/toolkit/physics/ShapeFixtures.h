/*
 * Builds a valid shape file from nested maps, from fixture through body to write, so that a test
 * states only what differs from the defaults.
 */
#pragma once

#include "platform/io/Plist.h"
#include "support/TempFolder.h"

/// The pieces of a shape file, for tests to change before they write it.
namespace vantry::shapes {

// Inserting leaves keys that are already there alone, so what the caller passes wins over these
// defaults: a given tag of 7 is not reset to 0.
inline ValueMap fixture(ValueMap members) {
    members.insert({{"density", 1.0},
                    {"restitution", 0.0},
                    {"friction", 0.5},
                    {"tag", 0},
                    {"group", 0},
                    {"category_mask", 4294967295.0},
                    {"collision_mask", -1},
                    {"contact_test_mask", 1}});
    return members;
}

// Lengths are as in the file, before the cache scales them.
inline ValueMap disc(double radius, const char* center = "{0, 0}") {
    return fixture(
        {{"fixture_type", "CIRCLE"}, {"circle", ValueMap{{"radius", radius}, {"position", center}}}});
}

// An empty list of fixtures is accepted, which gives the tests a valid body without shapes.
inline ValueMap body(ValueVector fixtures) {
    return {
        {"anchorpoint", "{ 0.25,0.75 }"}, {"is_dynamic", true},           {"affected_by_gravity", false},
        {"allows_rotation", true},        {"linear_damping", 2.0},        {"angular_damping", 3.0},
        {"velocity_limit", 4000.0},       {"angular_velocity_limit", 50}, {"fixtures", std::move(fixtures)}};
}

/// Returns the file's path.
inline std::string write(const TempFolder& folder, ValueMap bodies, int format = 1) {
    // The name is fixed, so a second call with the same folder overwrites the first file and
    // returns the same path.
    const ValueMap root{{"metadata", ValueMap{{"format", format}}}, {"bodies", std::move(bodies)}};
    return folder.write("shapes.plist", Plist::toText(root));
}

}  // namespace vantry::shapes
