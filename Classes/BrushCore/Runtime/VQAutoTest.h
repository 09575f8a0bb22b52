// Lets the top dialog play itself, a step every half second, for soak tests.
#pragma once

class VQAutoTest {
public:
    void Update(float dt);

private:
    float m_elapsed = 0;
};
