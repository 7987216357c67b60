#pragma once
// Easing functions from [0, 1] to [0, 1], passed as plain function values to timed movements
// (Easing::Quadratic::InOut is the camera pan's default). Single precision; nothing clamps k. The
// trigonometric, power and root steps are taken in double and rounded to float, as the platform's float
// maths does.

class Easing {
public:
    using Function = float (*)(float);

    static float Linear(float k);

    struct Quadratic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Cubic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quartic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quintic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Sinusoidal {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Exponential {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Circular {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Elastic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Back {
        static constexpr float s = 1.70158f;
        static constexpr float s2 = s * 1.525f;  // 2.5949094
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Bounce {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
};
