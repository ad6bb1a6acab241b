// Averages a square of samples, the nearer ones weighing more.

uniform vec2 resolution;   // The size of the texture, in the units of the radius.
uniform float blurRadius;
uniform float sampleNum;   // Samples along the radius.

const float mostSamples = 8.0;  // A loop needs constant bounds.

void main() {
    float samples = clamp(floor(sampleNum), 1.0, mostSamples);
    vec2 spacing = blurRadius / samples / max(resolution, 1.0);
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (float row = 0.0; row <= 2.0 * mostSamples; ++row) {
        if (row > 2.0 * samples) break;
        for (float column = 0.0; column <= 2.0 * mostSamples; ++column) {
            if (column > 2.0 * samples) break;
            vec2 place = vec2(column, row) - samples;
            vec2 nearness = samples + 1.0 - abs(place);
            sum += texture2D(u_texture, v_texCoord + place * spacing) * (nearness.x * nearness.y);
            weights += nearness.x * nearness.y;
        }
    }
    gl_FragColor = sum / weights * v_color;
}
