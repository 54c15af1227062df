#include "vehicle/value_formats.h"

#include <cmath>
#include <utility>

namespace lm
{

namespace
{

int signCode(float v)
{
    return v < 0.0f ? 1 : (v > 0.0f ? 2 : 0);
}

float signedValue(int code, float value)
{
    const float a = std::fabs(value);
    return code == 1 ? -a : a;
}

// One range, limits -> centre form.
void limitsToCentre(int& s1, float& v1, int& s2, float& v2, int& cs, float& c, float& h)
{
    float a = signedValue(s1, v1);
    float b = signedValue(s2, v2);
    if (a > b) {
        std::swap(s1, s2);
        std::swap(v1, v2);
        std::swap(a, b);
    }
    const float centre = (a + b) / 2.0f;
    cs = signCode(centre);
    c = std::fabs(centre);
    h = std::fabs((b - a) / 2.0f);
}

// One range, centre form -> limits.
void centreToLimits(int& s1, float& v1, int& s2, float& v2, int cs, float c, float h)
{
    const float centre = cs == 1 ? -c : c;
    const float half = std::fabs(h);
    const float lower = centre - half;
    const float upper = centre + half;
    s1 = signCode(lower);
    v1 = std::fabs(lower);
    s2 = signCode(upper);
    v2 = std::fabs(upper);
}

} // namespace

void SignedPairs_Normalize(int& sign1, float& value1, int& sign2, float& value2, int& sign3, float& value3,
                           int& sign4, float& value4, int& centreSign1, float& centre1, float& halfWidth1,
                           int& centreSign2, float& centre2, float& halfWidth2, int direction)
{
    if (direction == 0) {
        limitsToCentre(sign1, value1, sign2, value2, centreSign1, centre1, halfWidth1);
        limitsToCentre(sign3, value3, sign4, value4, centreSign2, centre2, halfWidth2);
    } else {
        centreToLimits(sign1, value1, sign2, value2, centreSign1, centre1, halfWidth1);
        centreToLimits(sign3, value3, sign4, value4, centreSign2, centre2, halfWidth2);
    }
}

} // namespace lm
