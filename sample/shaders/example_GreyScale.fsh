// Shades of grey.

uniform float value;  // What a middle grey becomes: 0.5 keeps the picture as light as it was.

void main() {
    vec4 paper = texture2D(u_texture, v_texCoord) * v_color;
    float grey = dot(paper.rgb, vec3(0.299, 0.587, 0.114)) * 2.0 * value;
    gl_FragColor = vec4(vec3(min(grey, paper.a)), paper.a);
}
