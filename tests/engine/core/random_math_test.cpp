/*
 * Pins down the engine's random numbers and maths helpers at their edges: range ends, tiny
 * lengths, long time steps, angles past a full turn and halves in rounding. The random tests share
 * one static generator, so they seed it before drawing and the results repeat from run to run.
 * Exact comparison is used where a value must be hit precisely, and a tolerance where float
 * rounding is expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Random;
using engine::Vector2;
using engine::Vector3;

namespace {

// Seeds whose first draw is the generator's top and bottom value, found once by search:
// they put Range at its exact ends, where float rounding can step outside.
constexpr uint32_t kSeedFirstDrawTop = 2168589;
constexpr uint32_t kSeedFirstDrawBottom = 7343654;

TEST(RandomTest, IntegerRangesAreHalfOpenUnlessInclusive) {
    Random::InitState(7);
    std::set<int> halfOpen;
    std::set<int> inclusive;
    for (int i = 0; i < 2000; ++i) {
        // The integer maximum is left out, so 0 is the sole value in this range.
        ASSERT_EQ(Random::Range(0, 1), 0);
        ASSERT_EQ(Random::Range(5, 5), 5);
        ASSERT_EQ(Random::Range(5, 3), 5) << "an empty range gives its minimum";
        ASSERT_EQ(Random::RangeInclusive(4, 4), 4);
        // Two thousand draws over four values make a missing one all but impossible, and the seed
        // keeps the outcome the same on each run.
        halfOpen.insert(Random::Range(-2, 2));
        inclusive.insert(Random::RangeInclusive(1, 3));
    }
    EXPECT_EQ(halfOpen, (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3}));
}

TEST(RandomTest, FloatRangeReachesItsEndsAndNeverPassesThem) {
    Random::InitState(kSeedFirstDrawTop);
    ASSERT_EQ(Random::value(), 1.0f);
    Random::InitState(kSeedFirstDrawBottom);
    ASSERT_EQ(Random::value(), 0.0f);

    struct Case {
        float min, max;
    };
    for (const Case& c : {Case{-0.1f, 0.2f}, Case{-0.3f, 1.1f}, Case{0.0f, 1.0f}, Case{-1.0f, 1.0f}}) {
        // Only the first draw after seeding has the extreme value, so the generator is seeded
        // again before each check.
        Random::InitState(kSeedFirstDrawTop);
        // Compared exactly, since a tolerance would hide an end that is overshot by a single
        // rounding step.
        EXPECT_EQ(Random::Range(c.min, c.max), c.max) << c.min << ".." << c.max;
        Random::InitState(kSeedFirstDrawBottom);
        EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ".." << c.max;
    }
    Random::InitState(3);
    for (int i = 0; i < 5000; ++i) {
        const float r = Random::Range(-0.3f, 1.1f);
        ASSERT_GE(r, -0.3f);
        ASSERT_LE(r, 1.1f);
    }
    EXPECT_EQ(Random::Range(5.0f, 5.0f), 5.0f);
}

TEST(RandomTest, SeededSequenceRepeats) {
    auto draw = [](uint32_t seed) {
        Random::InitState(seed);
        std::vector<float> values;
        for (int i = 0; i < 16; ++i) {
            // Integers below 1000 are exact as floats, so both kinds of draw can share one list
            // and be compared with ==.
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-5.0f, 5.0f));
        }
        // Drawn last, to show that the circle takes its points from the same seeded sequence.
        values.push_back(Random::insideUnitCircle().x);
        return values;
    };
    EXPECT_EQ(draw(1234), draw(1234));
    EXPECT_NE(draw(1234), draw(1235));
}

TEST(RandomTest, PointsFallInsideTheUnitCircleAndSphere) {
    Random::InitState(11);
    // The limits start at the opposite ends, so the first point already replaces both.
    float minX = 1;
    float maxX = -1;
    for (int i = 0; i < 2000; ++i) {
        const Vector2 p = Random::insideUnitCircle();
        // A squared length of at most 1 means a length of at most 1, with no root to round.
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        const Vector3 q = Random::insideUnitSphere();
        ASSERT_LE(q.sqrMagnitude(), 1.0f);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // Without this a generator that stuck to the centre would pass the checks above.
    EXPECT_LT(minX, -0.9f) << "the whole disc is covered";
    EXPECT_GT(maxX, 0.9f);
}

TEST(MathTest, NormalizedGivesZeroForLengthsWithinTheThreshold) {
    struct Case {
        Vector3 v;
        Vector3 expected;
    };
    // The threshold lies between the cases: a length of 9e-6 gives zero, while 1e-4 is already
    // stretched to length 1.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{1e-6f, 0, 0}, {0, 0, 0}}, Case{{0, -9e-6f, 0}, {0, 0, 0}},
                          Case{{3, 4, 0}, {0.6f, 0.8f, 0}}, Case{{1e-4f, 0, 0}, {1, 0, 0}}}) {
        const Vector3 n = c.v.normalized();
        EXPECT_NEAR(n.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(n.y, c.expected.y, 1e-6f);
        const Vector2 n2 = Vector2(c.v).normalized();
        EXPECT_NEAR(n2.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(n2.y, c.expected.y, 1e-6f);
    }
}

TEST(MathTest, SmoothDampReachesItsTargetWithoutOvershoot) {
    // One target above the start and one below, since the guard against overshoot has to work in
    // both directions.
    for (float target : {10.0f, -4.0f}) {
        float current = 0;
        float velocity = 0;
        float previous = current;
        for (int i = 0; i < 300; ++i) {
            // The same velocity variable goes into each call, so the motion can carry its speed
            // on. The 300 steps make 5 seconds, more than sixteen times the smoothing time.
            current = Mathf::SmoothDamp(current, target, velocity, 0.3f, 1.0f / 60);
            if (target > 0) {
                ASSERT_LE(current, target);
                ASSERT_GE(current, previous);
            } else {
                ASSERT_GE(current, target);
                ASSERT_LE(current, previous);
            }
            previous = current;
        }
        EXPECT_NEAR(current, target, 1e-3f);
    }
    float velocity = 0;
    // A single step fifty times as long as the smoothing time must still land on the target and
    // not beyond it.
    const float afterLongStep = Mathf::SmoothDamp(0, 1, velocity, 0.1f, 5.0f);
    EXPECT_LE(afterLongStep, 1.0f);
    EXPECT_NEAR(afterLongStep, 1.0f, 1e-3f);

    Vector3 position;
    Vector3 velocity3;
    const Vector3 goal{5, -5, 0};
    for (int i = 0; i < 300; ++i) {
        position = Mathf::SmoothDamp(position, goal, velocity3, 0.2f, 1.0f / 60);
        // The dot product is negative before the goal and positive past it. At the start it is
        // -(25 + 25) = -50.
        ASSERT_LE(Vector3::Dot(goal - Vector3{}, position - goal), 1e-6f) << "not past the goal at step " << i;
    }
    EXPECT_NEAR(Vector3::Distance(position, goal), 0, 1e-3f);
}

TEST(MathTest, LerpIsClampedUnlessAskedNot) {
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    // (5 - 2) / (4 - 2) is 1.5, clamped to 1.
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 5), 1);
    // Equal ends would mean a division by zero; the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 5), 0);
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 0}, 3), Vector3(2, 4, 0));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, -1), Vector2(0, 0));
}

TEST(MathTest, EulerAboutTheViewAxisSurvivesTheQuaternion) {
    struct Case {
        float in, out;
    };
    // Angles come back between 0 and 360, so -90 reads as 270 and 450 as 90.
    for (const Case& c :
         {Case{0, 0}, Case{30, 30}, Case{90, 90}, Case{180, 180}, Case{270, 270}, Case{-90, 270}, Case{450, 90}}) {
        const Vector3 e = Quaternion::Euler(0, 0, c.in).eulerAngles();
        EXPECT_NEAR(e.x, 0, 1e-3f) << c.in;
        EXPECT_NEAR(e.y, 0, 1e-3f) << c.in;
        EXPECT_NEAR(e.z, c.out, 1e-3f) << c.in;
    }
    const Vector3 up = Quaternion::Euler(0, 0, 90) * Vector3::right();
    EXPECT_NEAR(up.x, 0, 1e-6f);
    EXPECT_NEAR(up.y, 1, 1e-6f);
    // Three different angles, so that two axes swapped on the way back would show.
    const Vector3 mixed = Quaternion::Euler(10, 20, 30).eulerAngles();
    EXPECT_NEAR(mixed.x, 10, 1e-3f);
    EXPECT_NEAR(mixed.y, 20, 1e-3f);
    EXPECT_NEAR(mixed.z, 30, 1e-3f);
}

TEST(MathTest, Atan2DegAndRoundingHalvesToEven) {
    // The order is y, then x: (1, 0) points straight up, which is 90 degrees.
    EXPECT_FLOAT_EQ(Mathf::Atan2Deg(1, 0), 90);
    EXPECT_FLOAT_EQ(Mathf::Atan2Deg(0, -1), 180);
    EXPECT_FLOAT_EQ(Mathf::Atan2Deg(-1, 0), -90);
    EXPECT_FLOAT_EQ(Mathf::Atan2Deg(1, 1), 45);

    struct Case {
        float in;
        int out;
    };
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2.
    for (const Case& c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{3.5f, 4},
                          Case{2.4f, 2}, Case{-2.6f, -3}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        // If -0.5 rounds to minus zero this still holds, as -0.0f equals 0.0f.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
}

}  // namespace
