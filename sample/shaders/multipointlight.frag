// LIGHTS point lights above the picture; the generator writes a copy for each number, with that macro defined.
// The normal map is laid out like the picture's own texture.

uniform sampler2D u_normals;
uniform vec3 u_ambientColor;  // each light's share
uniform vec3 u_lightPos[LIGHTS];
uniform vec3 u_lightColor[LIGHTS];
uniform float u_brightness[LIGHTS];
uniform float u_cutoffRadius[LIGHTS];
uniform float u_halfRadius[LIGHTS];

void main() {
    vec4 paper = texture2D(u_texture, v_texCoord) * v_color;
    vec3 normal = normalize(texture2D(u_normals, v_texCoord).rgb * 2.0 - 1.0);

    vec3 light = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        light += u_ambientColor;
        vec3 toLight = u_lightPos[i] - vec3(v_nodePosition, 0.0);
        float range = length(toLight.xy);
        // An empty place in the list is all zeros, and so never in range.
        if (range < u_cutoffRadius[i]) {
            float reach = max(range / u_cutoffRadius[i], 0.0001);
            float falloff = smoothstep(0.0, 1.0, 1.0 - pow(reach, log(0.5) / log(u_halfRadius[i])));
            float facing = max(dot(normal, toLight), 0.0) / max(length(toLight), 0.0001);
            light += u_lightColor[i] * (u_brightness[i] * facing * falloff);
        }
    }

    // Light adds up linearly, but pixels hold roughly its square root.
    gl_FragColor = vec4(min(paper.rgb * sqrt(light), paper.a), paper.a);
}
