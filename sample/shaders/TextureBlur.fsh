// One pass of a Gaussian blur, along `direction`.

uniform vec2 pixelSize;
uniform vec2 direction;
uniform int radius;
uniform float weights[65];  // one spare, to make up the last pair

vec4 bothSides(float steps) {
    vec2 offset = steps * pixelSize * direction;
    return texture2D(u_texture, v_texCoord + offset) + texture2D(u_texture, v_texCoord - offset);
}

void main() {
    vec4 sum = weights[0] * texture2D(u_texture, v_texCoord);
    float pixelsToAStep = pixelSize.x * v_nodePosition.x / v_texCoord.x;
    if (pixelsToAStep < 1.5) {
        // Neighbouring pixels come two at a time, mixed in the right proportion by the texture's own filter.
        for (int i = 1; i < 64; i += 2) {
            if (i >= radius) break;
            float second = weights[i + 1];
            float both = weights[i] + second;
            sum += both * bothSides(float(i) + second / both);
        }
    } else {
        for (int i = 1; i < 64; ++i) {
            if (i >= radius) break;
            sum += weights[i] * bothSides(float(i));
        }
    }
    gl_FragColor = sum * v_color;
}
