// One point light above the picture. The normal map is laid out like the picture's own texture.

uniform sampler2D u_normals;
uniform vec3 u_lightPos;
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
uniform float u_brightness;
uniform float u_cutoffRadius;
uniform float u_halfRadius;

// Pages ask for a brightness of up to 16. Light levels off towards this, so that paper glows and never burns.
const float brightest = 2.0;

// 1 under the light, a half at the half radius, 0 from the cut-off radius on.
float falloff(float range) {
    float reach = clamp(range / u_cutoffRadius, 0.0001, 1.0);
    return smoothstep(0.0, 1.0, 1.0 - pow(reach, log(0.5) / log(u_halfRadius)));
}

void main() {
    vec4 paper = texture2D(u_texture, v_texCoord) * v_color;
    vec3 normal = normalize(texture2D(u_normals, v_texCoord).rgb * 2.0 - 1.0);
    vec3 toLight = u_lightPos - vec3(v_nodePosition, 0.0);
    float facing = max(dot(normal, normalize(toLight)), 0.0);

    vec3 direct = u_lightColor * (u_brightness * facing * falloff(length(toLight.xy)));
    vec3 headroom = brightest - u_ambientColor;
    vec3 light = u_ambientColor + headroom * (1.0 - exp(-direct / headroom));

    // Light adds up linearly, but pixels hold roughly its square root.
    gl_FragColor = vec4(min(paper.rgb * sqrt(light), paper.a), paper.a);
}
