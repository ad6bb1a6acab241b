// The browns of an old photograph.

const vec3 tone = vec3(1.2, 0.93, 0.7);

void main() {
    vec4 paper = texture2D(u_texture, v_texCoord) * v_color;
    float grey = dot(paper.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(min(grey * tone, paper.a), paper.a);
}
