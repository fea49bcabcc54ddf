#pragma once

namespace engine {
class Transform;
}
class CollectorController;

namespace content::stations {

// The collector: a tank whose liquid shows the load, a hose to the intake, the grip, the suction
// circle with its ring, the swirl at the intake and the sparkle of a full tank.
CollectorController& BuildCollector(engine::Transform& holder);

}  // namespace content::stations
