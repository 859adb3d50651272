// A small elevator for the elevator tests: a registry, a car with its panel and buttons, and one landing per
// floor stacked 4 m apart in shaft order, each with its call button; one physics step per frame.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "world_fixture.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/elevator.hpp"
#include "game/world/elevator_btn.hpp"
#include "game/world/elevator_control.hpp"

namespace world_test {

struct ElevatorWorld : RoomWorld {
    // Serves both as the world's frame time and as the factor by which secondsUntil and
    // stepSeconds turn frames into seconds, so those two are right only while the constructor
    // passes this value on.
    static constexpr float kFrame = 0.02f;
    static constexpr float kStorey = 4.0f;

    ApartmentElevatorController* registry = nullptr;
    Elevator* car = nullptr;
    ElevatorControl* panel = nullptr;
    // Keyed by floor number, not by position in the shaft; the tests read it with at(), which
    // throws for a floor that was not given to the constructor.
    std::map<int, ElevatorControl*> landings;
    std::map<ElevatorFunction, ElevatorBtn*> carButtons;
    std::map<int, ElevatorBtn*> callButtons;

    /// Landings for `floors` (shaft order, the lowest at height 0) at `location`; the car stands at `startFloor`.
    explicit ElevatorWorld(std::vector<int> floors = {-3, -1, 1, 2}, int startFloor = -1,
                           ElevatorLocation location = ElevatorLocation::School) {
        tw.setFrameTime(kFrame);
        registry = &tw.create("Elevators").addComponent<ApartmentElevatorController>();
        // The static instance points to the registry of the newest world, so a test that builds
        // two worlds should be finished with the first before it creates the second.
        ApartmentElevatorController::instance = registry;

        engine::GameObject& carObject = tw.create("Car");
        car = &carObject.addComponent<Elevator>();
        engine::AudioSource& hum = carObject.addComponent<engine::AudioSource>();
        hum.clip = std::make_shared<engine::AudioClip>("Hum", 5.0f);
        hum.loop = true;
        hum.playOnAwake = false;
        car->movingSound = &hum;
        engine::GameObject& panelObject = tw.create("Panel");
        panelObject.transform().setParent(&carObject.transform(), false);
        panel = &panelObject.addComponent<ElevatorControl>();
        // Only the panel gets this flag. The landings get a floor number and a floor position
        // instead, which the panel is left without.
        panel->isElevatorControl = true;
        panel->elevatorLocation = location;
        car->control = panel;
        // The panel gets a button for each function value from 1 to 12, whichever floors the world
        // has, so a car button can exist without a landing behind it.
        for (int f = 1; f <= 12; ++f) {
            const auto function = static_cast<ElevatorFunction>(f);
            ElevatorBtn& b = button(*panel, "Car" + std::string(engine::enumName(function)), function);
            b.floorRef = floorOf(function);
            carButtons[function] = &b;
        }

        std::vector<engine::Ref<ElevatorControl>> stops;
        for (std::size_t i = 0; i < floors.size(); ++i) {
            const int f = floors[i];
            engine::GameObject& g = tw.create("Landing" + std::to_string(f));
            ElevatorControl& landing = g.addComponent<ElevatorControl>();
            landing.floor = f;
            landing.elevatorLocation = location;
            engine::GameObject& spot = tw.create("FloorPos" + std::to_string(f));
            // Height comes from the place in the list, not from the floor number: with the default
            // floors, -3 is at 0, -1 at 4, 1 at 8 and 2 at 12.
            spot.transform().setPosition(engine::Vector3(0.0f, kStorey * static_cast<float>(i), 0.0f));
            landing.elevatorFloorPos = &spot.transform();
            callButtons[f] = &button(landing, "Call" + std::to_string(f), ElevatorFunction::Call);
            landings[f] = &landing;
            stops.emplace_back(&landing);
        }
        registry->AddNewElevatorControllerToList(location, nullptr);  // a gap the lookups must skip
        for (const engine::Ref<ElevatorControl>& s : stops) registry->AddNewElevatorControllerToList(location, s);
        switch (location) {
            case ElevatorLocation::School:
                registry->schoolElevator = car;
                registry->schoolFloors = floors;
                break;
            case ElevatorLocation::Apartment:
                registry->apartmentElevator = car;
                registry->apartmentFloors = floors;
                break;
            case ElevatorLocation::NareiApartment:
                registry->nareiElevator = car;
                registry->nareiFloors = floors;
                break;
        }
        // Comes after the landings are built and registered, since it needs one of them; a
        // startFloor missing from floors makes at() throw.
        car->SetElevatorFloor(landings.at(startFloor));
        car->player = &player();
    }

    // Apart from the three named floors, a function's number is its floor from 1 to 6, and the
    // rest give 0: a plain value of 5 gives floor 5, a value of 12 gives 0.
    static int floorOf(ElevatorFunction function) {
        switch (function) {
            case ElevatorFunction::GFloor: return -1;
            case ElevatorFunction::BFloor: return -2;
            case ElevatorFunction::SFloor: return -3;
            default: {
                const int f = static_cast<int>(function);
                return f >= 1 && f <= 6 ? f : 0;
            }
        }
    }

    ElevatorBtn& button(ElevatorControl& stop, const std::string& name, ElevatorFunction function) {
        engine::GameObject& g = tw.create(name);
        g.transform().setParent(&stop.transform(), false);
        ElevatorBtn& b = g.addComponent<ElevatorBtn>();
        b.control = &stop;
        b.function = function;
        engine::GameObject& glow = tw.create(name + "Light");
        // Lights start hidden, so a light that shows later was switched on by the code under test.
        glow.setActive(false);
        b.light = &glow;
        stop.btns.emplace_back(&b);
        return b;
    }

    /// Queues floors as their buttons would, without pressing them.
    void queue(std::initializer_list<int> floors) {
        // Goes straight to the car's queue, so whatever a button checks before it accepts a press,
        // such as a blinking panel, is bypassed. A floor without a landing throws.
        for (int f : floors) car->AddToQue(landings.at(f), f);
    }

    std::vector<int> queuedFloors() const {
        std::vector<int> out;
        // An empty entry turns into 99, a floor that no test uses, so a lost landing shows up in
        // the comparison instead of being dereferenced.
        for (const engine::Ref<ElevatorControl>& l : car->floorsBtnPressed) out.push_back(l ? l->floor : 99);
        return out;
    }

    bool lightShown(const ElevatorBtn& b) const { return b.light->activeSelf(); }

    /// A door sensor across the doorway at height `y`, seeing layer 11, and someone of that layer standing
    /// in its way; the someone is returned.
    engine::GameObject& sensorWithSomeoneInTheDoorway(float y) {
        engine::GameObject& from = tw.create("Sensor");
        from.transform().setPosition(engine::Vector3(0, y, -1));
        engine::GameObject& toward = tw.create("SensorDir");
        toward.transform().setPosition(engine::Vector3(0, y, 1));
        car->doorSensor = &from.transform();
        car->doorSensorDir = &toward.transform();
        // The mask has one bit per layer and only bit 11 is set, so the same person moved to layer
        // 0 goes unseen.
        car->doorSensorMask = 1 << 11;
        engine::GameObject& someone = tw.create("InTheDoorway");
        someone.setLayer(11);
        someone.transform().setPosition(engine::Vector3(0, y, 0.5f));
        // The box reaches from 0.25 to 0.75 in depth and one unit above and below y, so it cuts
        // the line that runs from -1 to 1.
        someone.addComponent<engine::BoxCollider>().setSize(engine::Vector3(0.5f, 2, 0.5f));
        return someone;
    }

    /// Steps frames until `done` holds; the seconds it took, or -1 after `limit` seconds.
    float secondsUntil(const std::function<bool()>& done, float limit = 60.0f) {
        // Checks before it steps: a condition that already holds gives 0 and lets no time pass,
        // and one that turns true after 50 frames gives 1.0.
        for (int frames = 0; static_cast<float>(frames) * kFrame <= limit; ++frames) {
            if (done()) return static_cast<float>(frames) * kFrame;
            tw.step();
        }
        return -1.0f;
    }

    // Adding a half before the cut to an integer rounds to the nearest frame; without it a
    // quotient such as 59.9999 for 1.2 s would lose a frame.
    void stepSeconds(float seconds) { tw.step(static_cast<int>(seconds / kFrame + 0.5f)); }
};

}  // namespace world_test
