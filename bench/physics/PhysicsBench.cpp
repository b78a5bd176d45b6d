// Physics of a busy town: 200 static triggers (bays, pumps, gates) over four stations and 40 cars
// driving their lanes, each casting a 15-unit ray for the car ahead. Figures per physics step and
// per 40 rays, beside a baseline that tests every pair and every collider.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr int kTriggers = 200;
constexpr int kCars = 40;
constexpr float kDt = 1.0f / 60;
constexpr float kRay = 15.0f;
// Five times the lane length. A station's colliders reach at most about 15 units past its 400, so
// those of different stations never overlap and no 15-unit ray crosses from one to the next.
constexpr float kStationSpacing = 2000.0f;
constexpr float kLaneLength = 400.0f;

// The raw pointers lead into scene and are valid only while it lives. colliders and bodyOf must be
// filled together, index for index: entries 0 to 199 are triggers without a body, and the shell of
// car i is entry 200 + i.
struct Town {
    std::unique_ptr<Scene> scene;
    std::vector<GameObject*> cars;
    std::vector<BoxCollider*> colliders;
    std::vector<Rigidbody*> bodyOf;  // per collider: its car's body, or null
    PhysicsWorld* world = nullptr;
    float travelled = 0.0f;

    Town() {
        Time::reset();
        scene = std::make_unique<Scene>();
        // A fixed seed gives each benchmark the same triggers, so the world and its baseline work
        // on the same town.
        std::uint32_t seed = 2024;
        // A linear congruential step that wraps modulo 2^32. Dropping the low 8 bits leaves 24,
        // which a float holds exactly, so the division by 2^24 gives a fraction from 0 to just
        // under 1.
        auto rnd = [&](float lo, float hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < kTriggers; ++i) {
            GameObject* o = scene->createObject("Trigger");
            const float station = static_cast<float>(i % 4) * kStationSpacing;
            // Braced lists are evaluated left to right, so x is drawn before z with every compiler
            // and the layout stays reproducible.
            o->transform().setPosition({station + rnd(0, kLaneLength), 0, rnd(-60, 60)});
            auto* box = o->addComponent<BoxCollider>();
            box->size = {rnd(8, 30), 6, rnd(8, 30)};
            box->isTrigger = true;
            colliders.push_back(box);
            bodyOf.push_back(nullptr);
        }
        for (int i = 0; i < kCars; ++i) {
            GameObject* car = scene->createObject("Car");
            auto* body = car->addComponent<Rigidbody>();
            body->isKinematic = true;
            // The collider sits on a child while the body is on the car itself, which is why
            // bodyOf has to record whose body a collider belongs to.
            GameObject* shell = scene->createObject("BoxCollider", car);
            auto* box = shell->addComponent<BoxCollider>();
            box->size = {5, 4, 10};
            colliders.push_back(box);
            bodyOf.push_back(body);
            cars.push_back(car);
        }
        world = &PhysicsWorld::of(*scene);
        // Cars are placed and one step is run here, outside the timed loops, so the first measured
        // iteration does not start from cars piled up at the origin.
        placeCars();
        world->simulate(kDt);
    }

    // Ten cars a station queueing in two lanes along x, 18 units apart (the last of a lane sees no one).
    void placeCars() {
        // Car 23, for example, belongs to station 2 (x from 4000), is fourth in its lane (54 units
        // along) and drives at z = -20. The wrap at 400 brings a car back to the start of its own
        // station. From a car's centre to the near face of the next is 18 - 5 = 13 units, within
        // the ray's 15.
        for (int i = 0; i < kCars; ++i) {
            const float station = static_cast<float>(i / 10) * kStationSpacing;
            const float along = static_cast<float>(i % 5) * 18.0f + travelled;
            const float lane = (i % 10) < 5 ? -20.0f : 20.0f;
            cars[static_cast<std::size_t>(i)]->transform().setPosition(
                {station + std::fmod(along, kLaneLength), 0, lane});
            // The quarter turn lays the shell's 10-unit side along x, the direction of the lane.
            cars[static_cast<std::size_t>(i)]->transform().setLocalRotation(
                glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        }
    }
    // A third of a unit a step, so a car needs 1200 steps to go round its lane.
    void drive() {
        travelled += 20.0f * kDt;
        placeCars();
    }
    Ray rayOf(int car) const {
        const Transform& t = cars[static_cast<std::size_t>(car)]->transform();
        return Ray{t.position(), t.forward()};
    }
};

void BM_PhysicsStep_World(benchmark::State& state) {
    Town town;
    for (auto _ : state) {
        // Driving is timed here and in the baseline alike, so it weighs on both sides of the
        // ratio.
        town.drive();
        town.world->simulate(kDt);
    }
    // This describes the last step only, and where the cars stand then depends on how many
    // iterations the library chose to run.
    state.counters["contacts"] = static_cast<double>(town.world->contactCount());
}

// Every pair of colliders through the exact test, shapes rebuilt from the transforms.
void BM_PhysicsStep_AllPairsBaseline(benchmark::State& state) {
    Town town;
    std::size_t contacts = 0;
    // Allocated once, so that the loop times the rebuilding of 240 shapes and not the allocation.
    std::vector<WorldShape> shapes(town.colliders.size());
    for (auto _ : state) {
        town.drive();
        for (std::size_t i = 0; i < shapes.size(); ++i) shapes[i] = town.colliders[i]->worldShape();
        contacts = 0;
        for (std::size_t i = 0; i < shapes.size(); ++i)
            for (std::size_t j = i + 1; j < shapes.size(); ++j) {
                // A pair counts when one side is a trigger, at least one has a body and the bodies
                // differ. That rules out trigger with trigger and car with car: of 28680 pairs,
                // the 200 * 40 = 8000 of a trigger with a car reach the exact test.
                const bool eligible = (town.colliders[i]->isTrigger || town.colliders[j]->isTrigger) &&
                                      (town.bodyOf[i] || town.bodyOf[j]) && town.bodyOf[i] != town.bodyOf[j];
                if (eligible && shapesOverlap(shapes[i], shapes[j])) ++contacts;
            }
        benchmark::DoNotOptimize(contacts);
    }
    state.counters["contacts"] = static_cast<double>(contacts);
}

// The first query of a frame synchronises the world; the other 39 use it.
void BM_Rays40_World(benchmark::State& state) {
    Town town;
    int hits = 0;
    for (auto _ : state) {
        // Moves on to a new frame, so each iteration pays for the synchronisation once. The cars
        // stand still here, as they do in the baseline.
        Time::advance(kDt);
        hits = 0;
        RaycastHit hit;
        for (int c = 0; c < kCars; ++c) hits += town.world->raycast(town.rayOf(c), kRay, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}

// Each ray goes through the 40 car shells, 1600 tests an iteration, and every test rebuilds the
// shape from its transform.
void BM_Rays40_AllCollidersBaseline(benchmark::State& state) {
    Town town;
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int c = 0; c < kCars; ++c) {
            const Ray ray = town.rayOf(c);
            bool any = false;
            // Starts at the ray's length and shrinks to the nearest hit so far, which is the limit
            // handed to the next test.
            float best = kRay;
            for (BoxCollider* box : town.colliders) {
                if (box->isTrigger) continue;
                if (auto h = intersectRay(box->worldShape(), ray, best)) {
                    best = h->distance;
                    any = true;
                }
            }
            hits += any ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}

}  // namespace

// main looks results up by these names. An argument or a minimum time added here would extend the
// reported name and the lookup would miss it. Both sides of a ratio also need the same unit.
BENCHMARK(BM_PhysicsStep_World)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_AllPairsBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rays40_World)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rays40_AllCollidersBaseline)->Unit(benchmark::kMicrosecond);

// The table, then each figure against its baseline.
int main(int argc, char** argv) {
    // Prints the usual table and keeps the CPU time per iteration under each benchmark's name; if
    // a name is reported again, the later value replaces the earlier.
    struct Times : benchmark::ConsoleReporter {
        std::map<std::string, double> cpu;
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& r : runs) cpu[r.benchmark_name()] = r.GetAdjustedCPUTime();
        }
    } times;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    // Baseline time over world time, so 500 us against 50 us gives 10.0 and more is better for the
    // world. When a filter left one of the two out, the result is 0 instead of a division by a
    // missing time.
    auto ratio = [&](const char* baseline, const char* world) {
        const auto b = times.cpu.find(baseline), w = times.cpu.find(world);
        return b != times.cpu.end() && w != times.cpu.end() && w->second > 0.0 ? b->second / w->second : 0.0;
    };
    std::printf("the world against every pair: ratio %.1f (step), %.1f (40 rays)\n",
                ratio("BM_PhysicsStep_AllPairsBaseline", "BM_PhysicsStep_World"),
                ratio("BM_Rays40_AllCollidersBaseline", "BM_Rays40_World"));
    return 0;
}
