// One pass of a Gaussian blur, along `direction`.

uniform vec2 pixelSize;
uniform vec2 direction;
uniform int radius;
uniform float weights[64];

void main() {
    vec2 stride = pixelSize * direction;
    vec4 sum = weights[0] * texture2D(u_texture, v_texCoord);
    for (int i = 1; i < 64; ++i) {
        if (i >= radius) break;
        vec2 offset = float(i) * stride;
        sum += weights[i] * (texture2D(u_texture, v_texCoord + offset) + texture2D(u_texture, v_texCoord - offset));
    }
    gl_FragColor = sum * v_color;
}
