#pragma once

#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase;

/// Hears everything from outside that reaches the world: what the hosts
/// write into the input, the interface presses and the focus. A replay
/// recorder is one.
class InputListener {
public:
    virtual ~InputListener() = default;

    virtual void touched(TouchPhase phase, int fingerId, glm::vec2 position) = 0;
    virtual void mouseDown(int button, glm::vec2 position) = 0;
    virtual void mouseUp(int button, glm::vec2 position) = 0;
    virtual void mouseMoved(glm::vec2 position) = 0;
    virtual void backKey() = 0;
    virtual void screenSize(int width, int height) = 0;
    virtual void releasedAll() = 0;
    /// The input turned to a new frame (edges of the last one end).
    virtual void newFrame() = 0;
    /// A press of the interface button on the object of that name, asked
    /// for whether or not there is one.
    virtual void buttonPressed(std::string_view objectName) = 0;
    virtual void focus(bool hasFocus) = 0;
};

}  // namespace engine
